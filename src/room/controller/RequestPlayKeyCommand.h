#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// Asks for the key of the partner's stream.
template <class Role>
class RequestPlayKeyCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto rtmp = this->rtmp();
        const auto partner = this->partner();
        if (!rtmp || !partner) return;
        rtmp->requestPlayKey({{QStringLiteral("room_user_hash"), partner->roomUserHash}});
    }
};

}  // namespace room
