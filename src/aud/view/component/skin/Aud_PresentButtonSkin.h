#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// Draws a present button: its background picture and, over it, the label. Pressed, the whole
// button shows half transparent; disabled, at half opacity with a dimmed label.
class Aud_PresentButtonSkin {
public:
    enum class State { Up, Over, Down, Disabled };

    static QSize minimumSize();
    static void paint(QPainter& painter, const QRect& area, const QString& label, State state);
};
