#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// Taps as a finger lands on a window: on whatever widget lies under the point, whether or not
// it is the one aimed at or takes the tap.
class WindowTaps {
public:
    // Taps where a finger on the widget's centre, moved by offset, lands; nothing for null.
    static void tapAt(QWidget* widget, const QPoint& offset = {});
    // The shown widget of that name in the window (screen or popup), enabled or not.
    static QWidget* shownNamed(QWidget* window, const QString& name);
};
