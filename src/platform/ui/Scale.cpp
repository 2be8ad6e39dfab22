/*
 * Holds one DPI for the whole process and turns layout units into whole pixels; sizes already
 * handed out do not follow a later change.
 */
#include "platform/ui/Scale.h"

#include <cmath>

namespace ui {

namespace {
int g_runtimeDpi = Scale::APPLICATION_DPI;
}

void Scale::setRuntimeDpi(int dpi) {
    g_runtimeDpi = dpi > 0 ? dpi : APPLICATION_DPI;
}

int Scale::runtimeDpi() {
    return g_runtimeDpi;
}

double Scale::factor() {
    return static_cast<double>(g_runtimeDpi) / APPLICATION_DPI;
}

int Scale::px(double units) {
    // At 480 DPI the factor is 1.5, so 25 units make 37.5, rounded to 38.
    return static_cast<int>(std::lround(units * factor()));
}

QSize Scale::size(double widthUnits, double heightUnits) {
    return {px(widthUnits), px(heightUnits)};
}

}  // namespace ui
