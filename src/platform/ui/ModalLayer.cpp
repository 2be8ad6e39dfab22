/*
 * Paints a tint over the host and accepts the mouse events that reach it. Painting and blocking
 * are independent, so an opacity of 0 hides the tint but still blocks.
 */
#include "platform/ui/ModalLayer.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

ModalLayer::ModalLayer(const ModalStyle& style, QWidget* host) : QWidget(host), style_(style) {
    setObjectName(QStringLiteral("modal_layer"));
    setGeometry(host->rect());
}

void ModalLayer::paintEvent(QPaintEvent*) {
    if (style_.opacity <= 0) {
        return;
    }
    QPainter painter(this);
    QColor fill = style_.colour;
    // Replaces the colour's own alpha; an opacity of 1.5 counts as 1.
    fill.setAlphaF(std::clamp(style_.opacity, 0.0, 1.0));
    painter.fillRect(rect(), fill);
}

// Touches stop here, also where the layer is fully transparent.
void ModalLayer::mousePressEvent(QMouseEvent* event) { event->accept(); }
// An ignored event would travel on to the parent, the host.
void ModalLayer::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

}  // namespace ui
