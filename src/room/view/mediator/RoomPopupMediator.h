#pragma once

#include "mvc/Mediator.h"

namespace room {

class RoomPopup;

// Mediator of a room popup: it hears the popup's createComplete and removes itself from its
// core the first time the popup leaves the stage.
class RoomPopupMediator : public mvc::Mediator {
    Q_OBJECT
public:
    RoomPopupMediator(QString name, RoomPopup* popup);

    RoomPopup* popup() const;

protected:
    virtual void popupCreated() {}

private:
    void onPopupRemoved();
    bool removed_ = false;
};

}  // namespace room
