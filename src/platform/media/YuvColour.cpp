/*
 * Weighs the 0 to 255 channels and rounds to the nearest sample, ignoring alpha: black gives 16,
 * 128, 128 and white 235, 128, 128.
 */
#include "platform/media/YuvColour.h"

#include <cmath>

namespace media {

YuvColour YuvColour::of(const QColor& colour) {
    const double r = colour.red();
    const double g = colour.green();
    const double b = colour.blue();
    return {int(std::lround(16 + (65.481 * r + 128.553 * g + 24.966 * b) / 255)),
            int(std::lround(128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255)),
            int(std::lround(128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255))};
}

}  // namespace media
