#include "platform/ui/PointerArea.h"

#include <QMouseEvent>

namespace ui {

PointerArea::PointerArea(QWidget* parent) : QWidget(parent) {}

bool PointerArea::hitTest(const QPoint& pos) const {
    return mask().isEmpty() ? rect().contains(pos) : mask().contains(pos);
}

void PointerArea::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (!pressed_) setInside(true);
}

void PointerArea::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (!pressed_) setInside(false);
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !hitTest(event->position().toPoint())) {
        event->ignore();
        return;
    }
    setInside(true);
    pressed_ = true;
    emit pointerDown();
}

// Qt keeps sending a pressed control the pointer's moves, also away from it.
void PointerArea::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_) setInside(hitTest(event->position().toPoint()));
}

// Qt hands the release to the pressed control wherever it lands; only one over the control
// is a release on it.
void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_ || event->button() != Qt::LeftButton) {
        return;
    }
    pressed_ = false;
    if (hitTest(event->position().toPoint())) {
        emit pointerUp();
        emit clicked();
    } else {
        setInside(false);
    }
}

void PointerArea::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        pressed_ = false;
        inside_ = false;
    }
}

void PointerArea::setInside(bool inside) {
    if (inside == inside_) {
        return;
    }
    inside_ = inside;
    if (inside) {
        emit pointerOver();
    } else {
        emit pointerOut();
    }
}

}  // namespace ui
