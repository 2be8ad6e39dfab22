#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// The app's overall sound volume for the session; the publisher keeps it for the background.
template <class Role>
class SetSpeakerVolumeCommand : public RoomCommand<Role> {
    static constexpr int SESSION_VOLUME = 80;

public:
    void execute(const mvc::Notification&) override {
        const auto devices = this->device();
        if (!devices) return;
        devices->setVolume(SESSION_VOLUME);
        if constexpr (Role::KEEPS_STREAM_CAMERA_AND_SPEAKER) {
            devices->vo.speakerLastVolume = SESSION_VOLUME;
        }
    }
};

}  // namespace room
