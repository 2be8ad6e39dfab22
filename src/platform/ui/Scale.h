#pragma once

#include <QSize>

namespace ui {

// Views are laid out in units of a 320-dpi screen; the runtime DPI scales them to pixels.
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
