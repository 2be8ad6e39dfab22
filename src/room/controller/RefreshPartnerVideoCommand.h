#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// Plays the partner's last key again on the same stream object. Before any key was accepted
// there is nothing to play again, so only the old play ends.
template <class Role>
class RefreshPartnerVideoCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto rtmp = this->rtmp();
        if (!rtmp) return;
        rtmp->stopPlay();
        if (!rtmp->vo().playkey.isEmpty()) rtmp->startPlay(rtmp->vo().playkey);
        this->sendNotification(Role::AppConst::CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO);
    }
};

}  // namespace room
