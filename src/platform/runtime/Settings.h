#pragma once

#include <QString>

namespace runtime {

// Build-time and run-time settings. Every default lives in Settings.cpp; an environment
// variable of the same name (PELIVO_...) overrides it.
class Settings {
public:
    static QString text(const QString& name);
    // The setting as an integer; fallback when the override is not a number.
    static int integer(const QString& name);
    // The setting as a positive integer; the default when the override is not one.
    static int positiveInteger(const QString& name);

    static int dpi();
    // Name of the local socket through which later launches reach the running instance.
    static QString instanceName();
};

}  // namespace runtime
