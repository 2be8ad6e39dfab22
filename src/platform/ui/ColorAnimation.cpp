/*
 * Passes each interpolated colour to the apply callback through the hook that QVariantAnimation
 * calls when its current value changes.
 */
#include "platform/ui/ColorAnimation.h"

namespace ui {

ColorAnimation::ColorAnimation(const QColor& from, const QColor& to, int durationMs, Apply apply,
                               QObject* parent)
    : QVariantAnimation(parent), apply_(std::move(apply)) {
    setStartValue(from);
    setEndValue(to);
    // Qt rejects negative durations, so they become 0.
    setDuration(std::max(durationMs, 0));
}

void ColorAnimation::updateCurrentValue(const QVariant& value) {
    if (apply_ && value.canConvert<QColor>()) {
        apply_(value.value<QColor>());
    }
}

}  // namespace ui
