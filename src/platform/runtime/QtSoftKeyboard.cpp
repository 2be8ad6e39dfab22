/*
 * Mirrors Qt's input method as a soft keyboard, caching visibility so that listeners hear of real
 * changes only. While the keyboard is up, a new rectangle emits activated() again.
 */
#include "platform/runtime/QtSoftKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace runtime {

QtSoftKeyboard::QtSoftKeyboard(QObject* parent)
    : SoftKeyboard(parent), input_(QGuiApplication::inputMethod()) {
    if (!input_) return;
    // A keyboard already up is recorded without a signal, as nobody can be connected during
    // construction.
    visible_ = input_->isVisible();
    connect(input_, &QInputMethod::visibleChanged, this, &QtSoftKeyboard::followVisibility);
    // The place often becomes known only after the keyboard has come up.
    connect(input_, &QInputMethod::keyboardRectangleChanged, this, [this] {
        if (visible_) emit activated();
    });
}

bool QtSoftKeyboard::isVisible() const {
    return visible_;
}

QRectF QtSoftKeyboard::rectangle() const {
    return visible_ && input_ ? input_->keyboardRectangle() : QRectF();
}

void QtSoftKeyboard::followVisibility() {
    const bool visible = input_ && input_->isVisible();
    if (visible == visible_) return;
    // Updated before emitting, so listeners that call isVisible() or rectangle() see the new
    // state.
    visible_ = visible;
    if (visible_) {
        emit activated();
    } else {
        emit deactivated();
    }
}

}  // namespace runtime
