#pragma once

#include <QString>

class QWidget;

// Renders a screen or popup to build/screens/<name>.png for a person to look at, and checks
// its layout on the way (LayoutCheck): each fault found fails the running test, naming the
// screen, the widget and the rectangles.
class ScreenShot {
public:
    // False when the picture could not be written.
    static bool save(QWidget* widget, const QString& name);
    // The folder the pictures go to, made when missing.
    static QString folder();
};
