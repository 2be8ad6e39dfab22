#pragma once

#include <QSize>

namespace ui {

// Views are laid out in units of a 320-dpi phone whose stage is 720 x 1280; the runtime DPI
// scales them to window pixels (runtime DPI / 320).
class Scale {
public:
    static constexpr int APPLICATION_DPI = 320;

    static void setRuntimeDpi(int dpi);
    static int runtimeDpi();
    static double factor();
    static int px(double units);
    static QSize size(double widthUnits, double heightUnits);
};

}  // namespace ui
