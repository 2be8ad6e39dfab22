/*
 * Draws the whole control by hand from three stored colours, taking its lengths from the widget's
 * height. A square of that height at the left holds the ring and dot, and the label gets the rest.
 * The size hint reserves the same square, so a widget given its hint has room for the text.
 */
#include "platform/ui/RadioButton.h"

#include <QPainter>

namespace ui {

RadioButton::RadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

void RadioButton::setColors(const QColor& ring, const QColor& dot, const QColor& text) {
    ring_ = ring;
    dot_ = dot;
    text_ = text;
    update();
}

QSize RadioButton::sizeHint() const {
    // For a font height of 20, h is 40, and a label 100 wide asks for 40 + 100 + 20 = 160.
    const int h = fontMetrics().height() * 2;
    return {h + fontMetrics().horizontalAdvance(text()) + h / 2, h};
}

void RadioButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = height();
    const QRectF ring(side * 0.2, side * 0.2, side * 0.6, side * 0.6);
    QColor ringColor = isDown() ? dot_ : ring_;
    if (!isEnabled()) ringColor.setAlphaF(0.5);
    painter.setPen(QPen(ringColor, qMax(2.0, side / 16)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    if (isChecked()) {
        QColor dot = dot_;
        if (!isEnabled()) dot.setAlphaF(0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        // At height 40 the ring is 24 across and the dot 24 - 2 * 4.8 = 14.4.
        painter.drawEllipse(ring.adjusted(side * 0.12, side * 0.12, -side * 0.12, -side * 0.12));
    }
    QColor text = text_;
    if (!isEnabled()) text.setAlphaF(0.5);
    painter.setPen(text);
    painter.drawText(QRectF(side, 0, width() - side, side), Qt::AlignVCenter | Qt::AlignLeft,
                     this->text());
}

}  // namespace ui
