#pragma once

#include <QVariantMap>
#include <QWidget>

class QTimer;

namespace room {

class BalloonHtmlText;

// One balloon: a chat line shown for three seconds; then it takes itself out of its area.
class ChatLogPopup : public QWidget {
    Q_OBJECT
public:
    ChatLogPopup(const QString& picture, QWidget* parent = nullptr);

    // The chat line; the balloon's markup is built at once.
    void setData(const QVariantMap& line);
    BalloonHtmlText* balloon() const { return balloon_; }
    QTimer* deleteTimer() const { return deleteTimer_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void createComplete();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void startLife();

    BalloonHtmlText* balloon_;
    QTimer* deleteTimer_ = nullptr;
};

}  // namespace room
