#pragma once

#include "platform/media/MediaBackend.h"
#include "room/controller/RoomCommand.h"

namespace room {

// The microphone settings on every microphone of the kept list; the gain makes them live.
// The sample rate is kept in the record only.
template <class Role>
class SetMicSettingCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        const auto devices = this->device();
        if (!devices) return;
        if (Role::mayApplyMicSetting(*devices)) {
            const int count = int(devices->micNames().size());
            for (int i = 0; i < count; ++i) {
                if (media::Microphone* mic = media::MediaBackend::instance().microphone(i)) {
                    apply(devices->vo, *mic);
                }
            }
        }
        this->sendNotification(Role::AppConst::CONTROLLER_SUCCESS_SET_MIC_SETTING);
    }

private:
    static void apply(const typename Role::DeviceProxy::Record& r, media::Microphone& mic) {
        mic.setGain(r.micGain);
        mic.setLoopBack(r.micSetLoopBack);
        mic.setSilenceLevel(r.micSilenceLevel, r.micSilenceTimeout);
        mic.setUseEchoSuppression(r.micSetUseEchoSuppression);
        mic.setEncodeQuality(r.micQuality);
        mic.setCodec(r.micCodec);
        mic.setFramesPerPacket(r.micFramesPerPacket);
    }
};

}  // namespace room
