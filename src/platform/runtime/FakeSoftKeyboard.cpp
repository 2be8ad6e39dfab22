/*
 * Holds a visibility flag and place set by hand, and signals each change as a real keyboard would.
 */
#include "platform/runtime/FakeSoftKeyboard.h"

#include <QMetaMethod>

namespace runtime {

void FakeSoftKeyboard::raise(const QRectF& rectangle) {
    visible_ = true;
    rectangle_ = rectangle;
    emit activated();
}

void FakeSoftKeyboard::lower() {
    // Lowering twice signals once, whereas raise() signals every time, even while up.
    if (!visible_) return;
    visible_ = false;
    emit deactivated();
}

bool FakeSoftKeyboard::isFollowed() const {
    return isSignalConnected(QMetaMethod::fromSignal(&SoftKeyboard::activated)) ||
           isSignalConnected(QMetaMethod::fromSignal(&SoftKeyboard::deactivated));
}

}  // namespace runtime
