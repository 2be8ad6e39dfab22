#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// Hands the current camera to the sub video; the role may add how to turn it.
template <class Role>
class AttachCameraToSubVideoCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto device = this->device();
        auto clients = this->clients();
        if (!device || !clients) return;
        media::Camera* camera = device->cam();
        if (!camera) return;
        QVariantMap body{{QStringLiteral("cam"), QVariant::fromValue(camera)}};
        Role::addSubVideoDetails(body, *clients);
        this->sendNotification(Role::AppConst::CONTROLLER_ATTACH_CAMERA_TO_SUB_VIDEO, body);
    }
};

}  // namespace room
