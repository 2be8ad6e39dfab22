/*
 * Undoes the background mute, microphone first, then camera and speaker for roles that keep them.
 * Each step relies on a flag and last values in the device proxy's vo, which must be recorded
 * before this runs.
 */
#pragma once

#include "platform/media/Microphone.h"
#include "room/controller/RoomCommand.h"
#include "shared/model/StreamSources.h"

namespace room {

// Coming back restores only what going to the background muted, and only while the same
// conditions still hold; an activate without a mute before it changes nothing.
template <class Role>
class ActiveCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        const auto devices = this->device();
        if (!devices) return;
        restoreMicrophone(*devices);
        if constexpr (Role::KEEPS_STREAM_CAMERA_AND_SPEAKER) {
            reattachCamera(*devices);
            restoreSpeaker(*devices);
        }
    }

private:
    using DeviceProxy = typename Role::DeviceProxy;

    static void restoreMicrophone(DeviceProxy& devices) {
        auto& vo = devices.vo;
        if (!vo.micMutedInBackground) return;
        // Cleared before the checks, so a restore that cannot happen now is dropped, not retried
        // on the next activate.
        vo.micMutedInBackground = false;
        media::Microphone* mic = devices.mic();
        // A microphone that was off before stays muted.
        if (mic && vo.micLastStatusOn) mic->setGain(vo.micLastGain);
    }

    void reattachCamera(DeviceProxy& devices) {
        auto& vo = devices.vo;
        if (!vo.camDetachedInBackground) return;
        vo.camDetachedInBackground = false;
        const auto rtmp = this->rtmp();
        // A camera missed here because the connection is down is not attached later by this
        // command.
        if (!vo.camLastStatusOn || !rtmp || !rtmp->connected()) return;
        if (rtmp::MediaSource* source = shared::StreamSources::of(devices.cam())) {
            rtmp->attachCamera(source);
        }
    }

    static void restoreSpeaker(DeviceProxy& devices) {
        auto& vo = devices.vo;
        if (!vo.speakerMutedInBackground) return;
        vo.speakerMutedInBackground = false;
        // A last volume of 0 means it was already silent, so nothing is set.
        if (vo.speakerLastVolume > 0) devices.setVolume(vo.speakerLastVolume);
    }
};

}  // namespace room
