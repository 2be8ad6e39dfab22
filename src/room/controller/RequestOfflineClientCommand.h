/*
 * Passes the own room_user_hash and member_type to the RTMP proxy's offline request; without an
 * own record no call is made.
 */
#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

template <class Role>
class RequestOfflineClientCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto rtmp = this->rtmp();
        const auto me = this->myClient();
        if (!rtmp || !me) return;
        rtmp->requestOfflineClient({{QStringLiteral("room_user_hash"), me->roomUserHash},
                                    {QStringLiteral("member_type"), me->memberType}});
    }
};

}  // namespace room
