#pragma once

#include "room/controller/RoomCommand.h"
#include "room/model/CameraTier.h"

namespace room {

// Applies the starting tier to every camera when the role has one at hand, and reports
// success on every path, so the start-up goes on without a camera or its permission too.
template <class Role>
class SetCameraSettingCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        const auto devices = this->device();
        const auto clients = this->clients();
        if (devices && clients) {
            if (const auto quality = Role::startingCameraTier(*devices, *clients)) {
                if (const auto tier = CameraTier::of(devices->vo, *quality)) {
                    tier->applyToCameras(int(devices->camNames().size()));
                }
            }
        }
        this->sendNotification(Role::AppConst::CONTROLLER_SUCCESS_SET_CAMERA_SETTING);
    }
};

}  // namespace room
