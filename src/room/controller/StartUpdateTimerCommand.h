#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// Starts the keep-alive. The answer follows even when the client could not start it, so the
// sequencer's next request meets the same connection failure.
template <class Role>
class StartUpdateTimerCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto rtmp = this->rtmp();
        if (!rtmp) return;
        rtmp->startUpdateTimer();
        this->sendNotification(Role::AppConst::CONTROLLER_START_UPDATE_TIMER);
    }
};

}  // namespace room
