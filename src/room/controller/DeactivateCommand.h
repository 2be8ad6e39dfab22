#pragma once

#include "platform/media/Microphone.h"
#include "room/controller/RoomCommand.h"

namespace room {

// Going to the background mutes what is live and notes each thing it muted, so that coming
// back restores exactly that: the current microphone when last switched on (its gain kept),
// and for the publisher the camera on the published stream and the speaker. A second mute
// before coming back changes nothing, so the kept gain is never the muted one.
template <class Role>
class DeactivateCommand : public RoomCommand<Role> {
    using C = typename Role::AppConst;

public:
    void execute(const mvc::Notification&) override {
        const auto devices = this->device();
        if (!devices) return;
        muteMicrophone(*devices);
        if constexpr (Role::KEEPS_STREAM_CAMERA_AND_SPEAKER) {
            detachCamera(*devices);
            muteSpeaker(*devices);
        }
    }

private:
    using DeviceProxy = typename Role::DeviceProxy;

    static void muteMicrophone(DeviceProxy& devices) {
        auto& vo = devices.vo;
        media::Microphone* mic = devices.mic();
        if (vo.micMutedInBackground || !mic || !vo.micLastStatusOn) return;
        vo.micLastGain = mic->gain();
        mic->setGain(C::MIC_MUTE_SETTING);
        vo.micMutedInBackground = true;
    }

    void detachCamera(DeviceProxy& devices) {
        auto& vo = devices.vo;
        const auto rtmp = this->rtmp();
        if (vo.camDetachedInBackground || !vo.camLastStatusOn || !rtmp || !rtmp->connected()) {
            return;
        }
        rtmp->attachCamera(nullptr);
        vo.camDetachedInBackground = true;
    }

    static void muteSpeaker(DeviceProxy& devices) {
        auto& vo = devices.vo;
        if (vo.speakerMutedInBackground || vo.speakerLastVolume <= 0) return;
        devices.setVolume(C::SPEAKER_MUTE_SETTING);
        vo.speakerMutedInBackground = true;
    }
};

}  // namespace room
