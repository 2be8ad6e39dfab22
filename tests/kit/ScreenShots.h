#pragma once

#include "support/ScreenShot.h"

// Saves a widget's rendering to build/screens/<name>.png for a look, checking its layout.
inline bool saveScreen(QWidget* widget, const QString& name) { return ScreenShot::save(widget, name); }
