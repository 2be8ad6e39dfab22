#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// The broadcast channel is closed while its connection still carries the release.
template <class Role>
class DisonnectCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        if (auto so = this->so()) so->disconnectSo();
        if (auto rtmp = this->rtmp()) rtmp->disconnectServer();
    }
};

}  // namespace room
