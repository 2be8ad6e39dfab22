/*
 * Fades a still picture by animating opacity_ from 1 to 0 and repainting at each value. After
 * start has run its course the overlay emits finished but neither hides nor deletes itself.
 */
#include "platform/ui/CrossFadeOverlay.h"

#include <QPainter>

namespace ui {

CrossFadeOverlay::CrossFadeOverlay(const QPixmap& before, QWidget* parent)
    : QWidget(parent), before_(before) {
    // Clicks pass through to the widgets beneath during the fade.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The parent is dereferenced here, so it must not be null.
    setGeometry(parent->rect());
    animation_.setStartValue(1.0);
    animation_.setEndValue(0.0);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        opacity_ = v.toReal();
        update();
    });
    connect(&animation_, &QVariantAnimation::finished, this, &CrossFadeOverlay::finished);
}

void CrossFadeOverlay::start(int durationMs) {
    animation_.setDuration(durationMs);
    show();
    raise();
    animation_.start();
}

void CrossFadeOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(opacity_);
    painter.drawPixmap(rect(), before_);
}

}  // namespace ui
