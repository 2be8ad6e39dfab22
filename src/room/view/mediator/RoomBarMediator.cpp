/*
 * Moves a bar in and out of the layout, or off the stage, according to three lists of notification
 * names. The same lists form the interests.
 */
#include "room/view/mediator/RoomBarMediator.h"

#include "room/view/RoomGroup.h"

namespace room {

RoomBarMediator::RoomBarMediator(QString name, RoomGroup* bar)
    : RoomBarMediator(std::move(name), bar, Switches()) {}

RoomBarMediator::RoomBarMediator(QString name, RoomGroup* bar, Switches switches)
    : RoomGroupMediator(std::move(name), bar), switches_(std::move(switches)) {}

QStringList RoomBarMediator::listNotificationInterests() const {
    return switches_.shownOn + switches_.outOfLayoutOn + switches_.leavesOn;
}

void RoomBarMediator::handleNotification(const mvc::Notification& notification) {
    RoomGroup* bar = group();
    if (!bar) {
        return;
    }
    const QString& name = notification.getName();
    // Leaving is tested first, so it wins for a name in several lists. The last branch takes
    // whatever remains, so a subclass that adds interests must handle them before calling this.
    if (switches_.leavesOn.contains(name)) {
        bar->leaveStage();
    } else if (switches_.outOfLayoutOn.contains(name)) {
        bar->setIncludedInLayout(false);
    } else {
        bar->setIncludedInLayout(true);
    }
}

}  // namespace room
