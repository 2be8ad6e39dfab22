#pragma once

#include "mvc/Mediator.h"

namespace room {

class RoomPopup;

// Mediator of a room popup with content of its own: made and registered by the popup when it
// initializes, it removes itself the first time the popup leaves the stage or is destroyed.
class RoomPopupMediator : public mvc::Mediator {
    Q_OBJECT
public:
    RoomPopupMediator(QString name, RoomPopup* popup);

    RoomPopup* popup() const;

protected:
    // The popup announced createComplete.
    virtual void popupCreated() {}
    // One of the popup's own events ("click_send", "show_view", ...).
    virtual void popupEvent(const QString&) {}
    // Once, just before the mediator removes itself.
    virtual void popupRemoved() {}

private:
    void onPopupRemoved();
    bool removed_ = false;
};

}  // namespace room
