/*
 * Draws a ring of spokes whose bright spot is moved on by an endless animation. The animation
 * writes step_ and asks for a repaint, and paintEvent derives each spoke's opacity from step_.
 * Showing the widget starts the animation and hiding it stops it, so a hidden indicator causes no
 * repaints.
 */
#include "platform/ui/BusyIndicator.h"

#include <QPainter>

namespace ui {

BusyIndicator::BusyIndicator(QWidget* parent) : QWidget(parent) {
    spin_.setStartValue(0);
    spin_.setEndValue(SPOKES);
    spin_.setDuration(TURN_MS);
    spin_.setLoopCount(-1);
    connect(&spin_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // The animated value reaches SPOKES itself at the end of a turn; the remainder turns that
        // 12 back into 0.
        step_ = value.toInt() % SPOKES;
        update();
    });
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    QPen pen(color_, side / 10.0, Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < SPOKES; ++i) {
        // The spoke at the current step is brightest; the ones behind it fade out.
        const int age = (step_ - i + SPOKES) % SPOKES;
        QColor c = color_;
        // With step_ 2, spoke 2 has age 0 and alpha 1, while spoke 3 has age 11 and alpha 1 -
        // 11/14, about 0.21, so the oldest spoke stays faintly visible.
        c.setAlphaF(1.0 - age / qreal(SPOKES + 2));
        pen.setColor(c);
        painter.setPen(pen);
        painter.save();
        painter.rotate(i * 360.0 / SPOKES);
        // The round cap adds half the pen width, 0.05 of side, so a spoke ends at 0.47 and stays
        // inside the widget.
        painter.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.42));
        painter.restore();
    }
}

void BusyIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    spin_.start();
}

void BusyIndicator::hideEvent(QHideEvent* event) {
    spin_.stop();
    QWidget::hideEvent(event);
}

}  // namespace ui
