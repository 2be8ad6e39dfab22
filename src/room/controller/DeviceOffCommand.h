#pragma once

#include "platform/media/Microphone.h"
#include "room/controller/RoomCommand.h"

namespace room {

// Drops the current devices at the end of a session; the positions stay, so the next use
// makes the same devices again.
template <class Role>
class DeviceOffCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        const auto devices = this->device();
        if (!devices) return;
        devices->vo.cam = nullptr;
        if (media::Microphone* mic = devices->mic()) mic->setLoopBack(false);
        devices->vo.mic = nullptr;
    }
};

}  // namespace room
