#pragma once

#include <QString>
#include <QWidget>

namespace room {
class RoomPopup;
}

// Finds the popups and controls a navigator has on screen and taps them as a person would, with
// synthetic clicks on the widgets found by object name.
class PopupClicker {
public:
    explicit PopupClicker(QWidget* window) : window_(window) {}

    // The open popup of that kind once its set-up is done; none when it does not come in time.
    room::RoomPopup* waitFor(const QString& kind, int timeoutMs = 10000) const;
    room::RoomPopup* find(const QString& kind) const;
    // Waits for the popup and taps its control; false when either is missing.
    bool click(const QString& kind, const QString& control, int timeoutMs = 10000) const;

    // The visible, enabled widget of that name anywhere in the window, on the screen or in a
    // popup; waits for it, none when it does not come in time.
    QWidget* widget(const QString& name, int timeoutMs = 10000) const;
    // Waits for that widget and taps its centre, on the innermost widget there; false when it
    // does not come.
    bool tap(const QString& name, int timeoutMs = 10000) const;
    // Renders the whole window to build/screens/<name>.png for a look.
    void shoot(const QString& name) const;

private:
    QWidget* window_;
};
