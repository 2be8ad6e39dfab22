#pragma once

#include "room/controller/RoomCommand.h"
#include "shared/model/StreamSources.h"

namespace room {

// Puts the current camera onto the published stream. Without a camera the role decides
// whether the stream loses the one it has; either way the role notes what happened.
template <class Role>
class AttachCameraToStreamCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto rtmp = this->rtmp();
        auto device = this->device();
        if (!rtmp || !device) return;
        media::Camera* camera = device->cam();
        if (camera || Role::DETACHES_MISSING_CAMERA) {
            rtmp->attachCamera(camera ? shared::StreamSources::of(camera) : nullptr);
        }
        Role::noteCameraOnStream(*device, camera != nullptr);
    }
};

}  // namespace room
