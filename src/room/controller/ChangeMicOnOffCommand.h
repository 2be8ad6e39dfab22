#pragma once

#include "platform/media/Microphone.h"
#include "room/controller/RoomCommand.h"
#include "shared/model/StreamSources.h"

namespace room {

// Switches every microphone on (configured gain) or off (gain 0), tells the widgets, and,
// where the role's room hears it, puts the microphone on the published stream when switched
// on and reports the status.
template <class Role>
class ChangeMicOnOffCommand : public RoomCommand<Role> {
    using C = typename Role::AppConst;
    static constexpr int MIC_OFF = 0;
    static constexpr int MIC_ON = 1;

public:
    void execute(const mvc::Notification& notification) override {
        const auto devices = this->device();
        if (!devices) return;
        const QVariant isOn = notification.value(QStringLiteral("is_on"));
        // Only a true flag switches on; anything else, a missing value included, switches off.
        const bool on = isOn.typeId() == QMetaType::Bool && isOn.toBool();
        devices->setMicStatus(on ? MIC_ON : MIC_OFF);
        media::Microphone* mic = devices->mic();
        QVariantMap answer{{QStringLiteral("is_on"), isOn}};
        if (mic) answer.insert(QStringLiteral("mic"), QVariant::fromValue(mic));
        this->sendNotification(C::CONTROLLER_SUCCESS_CHANGE_MIC_ON_OFF, answer);
        const auto rtmp = this->rtmp();
        if (!rtmp || !Role::reportsMicStatus(this->myClient().get())) return;
        if (on) {
            if (rtmp::MediaSource* source = shared::StreamSources::of(mic)) rtmp->attachMic(source);
        }
        rtmp->requestStatusMic({{QStringLiteral("status"), on ? C::DEVICE_ON : C::DEVICE_OFF}});
    }
};

}  // namespace room
