/*
 * Stops the keep-alive on the rtmp proxy, if present, and itself sends no notification.
 */
#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

template <class Role>
class StopTimerProcessCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        if (auto rtmp = this->rtmp()) rtmp->stopUpdateTimer();
    }
};

}  // namespace room
