#include "room/view/mediator/RoomGroupMediator.h"

#include "room/view/RoomGroup.h"

namespace room {

RoomGroupMediator::RoomGroupMediator(QString name, RoomGroup* group)
    : Mediator(std::move(name), group) {
    connect(group, &RoomGroup::createComplete, this, [this] { groupCreated(); });
    connect(group, &RoomGroup::removeFromStage, this, &RoomGroupMediator::onGroupRemoved);
    connect(group, &QObject::destroyed, this, &RoomGroupMediator::onGroupRemoved);
}

RoomGroup* RoomGroupMediator::group() const {
    return qobject_cast<RoomGroup*>(getViewComponent());
}

void RoomGroupMediator::onGroupRemoved() {
    if (removed_) {
        return;
    }
    removed_ = true;
    removeSelf();
}

}  // namespace room
