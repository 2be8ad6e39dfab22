#pragma once

#include <QString>
#include <QWidget>

namespace room {
class RoomPopup;
}

// Finds the popups a navigator has on screen and taps their controls as a person would, with
// synthetic clicks on the widgets found by object name.
class PopupClicker {
public:
    explicit PopupClicker(QWidget* window) : window_(window) {}

    // The open popup of that kind once its set-up is done; none when it does not come in time.
    room::RoomPopup* waitFor(const QString& kind, int timeoutMs = 10000) const;
    room::RoomPopup* find(const QString& kind) const;
    // Waits for the popup and taps its control; false when either is missing.
    bool click(const QString& kind, const QString& control, int timeoutMs = 10000) const;

private:
    QWidget* window_;
};
