#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// Switches the current camera and tells the widgets; the viewer also tells the room whether
// it now has a camera.
template <class Role>
class ChangeCameraCommand : public RoomCommand<Role> {
    using C = typename Role::AppConst;

public:
    void execute(const mvc::Notification& notification) override {
        const auto devices = this->device();
        const auto clients = this->clients();
        if (!devices || !clients) return;
        const int index = Role::requestedCameraIndex(notification.getBody(), *devices);
        devices->changeCamera(index);
        this->sendNotification(C::CONTROLLER_SUCCESS_CHANGE_CAMERA,
                               Role::changedCameraAnswer(*devices, *clients, index));
        if constexpr (Role::REPORTS_CAMERA_STATUS) {
            if (const auto rtmp = this->rtmp()) {
                const bool hasCamera = devices->cam() != nullptr;
                rtmp->requestStatusCamera(
                    {{QStringLiteral("status"), hasCamera ? C::DEVICE_ON : C::DEVICE_OFF}});
            }
        }
    }
};

}  // namespace room
