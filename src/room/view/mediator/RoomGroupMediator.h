#pragma once

#include "mvc/Mediator.h"

namespace room {

class RoomGroup;

// Mediator of a swappable room widget: it removes itself the first time its widget leaves the
// stage or is destroyed.
class RoomGroupMediator : public mvc::Mediator {
    Q_OBJECT
public:
    RoomGroupMediator(QString name, RoomGroup* group);

    RoomGroup* group() const;

protected:
    // Called once the widget has announced createComplete.
    virtual void groupCreated() {}

private:
    void onGroupRemoved();
    bool removed_ = false;
};

}  // namespace room
