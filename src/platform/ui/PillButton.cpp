/*
 * Replaces the whole look of QPushButton in paintEvent while leaving its click handling and state
 * in place.
 */
#include "platform/ui/PillButton.h"

#include <QPainter>

namespace ui {

PillButton::PillButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void PillButton::setColors(const QColor& fill, const QColor& pressed, const QColor& text) {
    fill_ = fill;
    pressed_ = pressed;
    text_ = text;
    update();
}

void PillButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = isDown() ? pressed_ : fill_;
    // This local hides text(), hence the this->text() call below.
    QColor text = text_;
    if (!isEnabled()) {
        fill.setAlphaF(0.35);
        text.setAlphaF(0.5);
    }
    // The pressed outline is 2 wide and centred on the edge, so an inset of 1 keeps it inside the
    // widget.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = box.height() / 2;
    painter.setPen(isDown() ? QPen(text, 2) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, radius, radius);
    painter.setPen(text);
    // A box 40 high has radius 20, which leaves 10 free on each side to keep the label off the
    // rounded ends.
    painter.drawText(box.adjusted(radius / 2, 0, -radius / 2, 0),
                     Qt::AlignCenter | Qt::TextWordWrap, this->text());
}

}  // namespace ui
