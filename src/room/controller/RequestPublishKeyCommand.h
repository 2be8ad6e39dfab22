/*
 * Requests a publish key under the own roomUserHash, where RequestPlayKeyCommand sends the
 * partner's; without an own record nothing is requested.
 */
#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

template <class Role>
class RequestPublishKeyCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto rtmp = this->rtmp();
        const auto me = this->myClient();
        if (!rtmp || !me) return;
        rtmp->requestPublishKey({{QStringLiteral("room_user_hash"), me->roomUserHash}});
    }
};

}  // namespace room
