#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// Opens the room's broadcast channel on the current room connection; an open channel stays
// as it is.
template <class Role>
class ConnectSoCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto so = this->so();
        auto rtmp = this->rtmp();
        if (!so || !rtmp) return;
        so->connect(rtmp->vo().nc.get());
    }
};

}  // namespace room
