#pragma once

#include <QWidget>

#include "platform/ui/ImageSource.h"

class QLabel;

namespace room {

class ImageButton;

// The frame behind most room popups: a rounded background with a title bar and two lines, the
// body panel `rect`, the title label `title_label` and the close button `close_btn`, whose click
// the frame raises as clickClose ("click_close"). A holding dialog lays its content over the
// frame, may hide the close button or the panel, and may set the panel's bottom offset (its
// lower edge's distance above the frame's lower edge, in layout units).
class DialogBase : public QWidget {
    Q_OBJECT
public:
    static inline const QString CLICK_CLOSE = QStringLiteral("click_close");

    void setTitle(const QString& title);
    QString title() const;
    ImageButton* closeButton() const { return closeBtn_; }
    QWidget* panel() const { return rect_; }
    void setPanelBottom(int units);
    int panelBottom() const { return panelBottom_; }
    // The panel's area in the frame's pixels, for the holding dialog's layout.
    QRect panelGeometry() const;

signals:
    void clickClose();
    // The title, the close button and the panel have their places for the frame's size.
    void laidOut();

protected:
    // closeButton: the role's push image button; closeImage: the role's close_btn picture.
    DialogBase(ImageButton* closeButton, const ui::ImageSource& closeImage, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    QWidget* rect_;
    QLabel* titleLabel_;
    QWidget* closeGroup_;
    ImageButton* closeBtn_;
    int panelBottom_;
};

}  // namespace room
