#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// Announces the own member to the room; the role says how the body names it.
template <class Role>
class RequestOnlineClientCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto params = this->systemParam();
        auto rtmp = this->rtmp();
        const auto me = this->myClient();
        if (!params || !rtmp || !me) return;
        rtmp->requestOnlineClient(Role::onlineClientRecord(params->vo, *me));
    }
};

}  // namespace room
