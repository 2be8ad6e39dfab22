#pragma once

#include <QWidget>

class QLabel;

namespace room {

class BalloonBG;

// A balloon's body: rich text over the role's balloon picture, which it takes over.
class BalloonHtmlText : public QWidget {
    Q_OBJECT
public:
    BalloonHtmlText(BalloonBG* background, QWidget* parent = nullptr);

    // Markup to show; each "\r" in it breaks the line.
    void setText(const QString& markup);
    // The base colour, where the markup gives none.
    void setColor(int rgb);
    QLabel* msg() const { return msg_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    BalloonBG* background_;
    QLabel* msg_;
};

}  // namespace room
