#pragma once

#include "room/view/mediator/RoomGroupMediator.h"

namespace room {

// Mediator of a bar: it only switches the bar as the room's state moves on. Each list names
// the notifications that make the bar visible, take it out of the layout, or take it out of
// its container for good.
class RoomBarMediator : public RoomGroupMediator {
    Q_OBJECT
public:
    struct Switches {
        QStringList shownOn = {};
        QStringList outOfLayoutOn = {};
        QStringList leavesOn = {};
    };

    RoomBarMediator(QString name, RoomGroup* bar);
    RoomBarMediator(QString name, RoomGroup* bar, Switches switches);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

private:
    Switches switches_;
};

}  // namespace room
