#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// The kept camera names and the current position for the camera lists.
template <class Role>
class GetCameraInfoCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        const auto devices = this->device();
        if (!devices) return;
        this->sendNotification(Role::AppConst::CONTROLLER_SUCCESS_GET_CAMERA_INFO,
                               {{QStringLiteral("cam_list"), devices->camNames()},
                                {QStringLiteral("cam_index"), devices->vo.camIndex}});
    }
};

}  // namespace room
