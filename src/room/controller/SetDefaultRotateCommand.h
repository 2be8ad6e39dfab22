#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// Turns the video that shows the own camera to the default angle; the video then reports
// its camera info.
template <class Role>
class SetDefaultRotateCommand : public RoomCommand<Role> {
    static constexpr int DEFAULT_ROTATION = -90;

public:
    void execute(const mvc::Notification&) override {
        const auto me = this->myClient();
        if (!me) return;
        const QString turn = Role::defaultRotateNotification(me->chatMode);
        if (turn.isEmpty()) return;
        this->sendNotification(turn, {{QStringLiteral("rotation"), DEFAULT_ROTATION}});
    }
};

}  // namespace room
