#pragma once

#include "room/controller/RoomCommand.h"
#include "room/model/DeviceSettingReader.h"
#include "room/model/RoomHttpProxy.h"

namespace room {

// The settings document into the device record's camera tiers and microphone settings.
template <class Role>
class SaveDeviceSettingCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification& notification) override {
        const auto devices = this->device();
        if (!devices) return;
        DeviceSettingReader::read(RoomHttpProxy::documentOf(notification.getBody()), devices->vo);
        this->sendNotification(Role::AppConst::CONTROLLER_SUCCESS_SAVE_DEVICE_SETTING);
    }
};

}  // namespace room
