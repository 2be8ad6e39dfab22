#pragma once

#include "platform/runtime/SoftKeyboard.h"

namespace runtime {

// A soft keyboard that tests bring up at a given place and take down.
class FakeSoftKeyboard : public SoftKeyboard {
    Q_OBJECT
public:
    using SoftKeyboard::SoftKeyboard;

    bool isVisible() const override { return visible_; }
    QRectF rectangle() const override { return visible_ ? rectangle_ : QRectF(); }

    // Up (or moved while up) over rectangle, in the stage window's coordinates.
    void raise(const QRectF& rectangle);
    void lower();
    // Whether anything listens for the keyboard.
    bool isFollowed() const;

private:
    bool visible_ = false;
    QRectF rectangle_;
};

}  // namespace runtime
