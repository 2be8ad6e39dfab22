#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// Hands the partner's played stream to the main video; none while the connection is down.
template <class Role>
class AttachStreamToMainVideoCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto rtmp = this->rtmp();
        if (!rtmp) return;
        rtmp::NetStream* stream = rtmp->playNs();
        if (!stream) return;
        this->sendNotification(Role::AppConst::CONTROLLER_ATTACH_STREAM_TO_MAIN_VIDEO,
                               {{QStringLiteral("stream"), QVariant::fromValue(stream)}});
        Role::afterStreamOnMainVideo(*this);
    }
};

}  // namespace room
