#pragma once

#include "room/controller/CameraInfoTarget.h"
#include "room/controller/RoomCommand.h"
#include "room/model/CameraInfoRecord.h"

namespace room {

// A video widget's report after a turn: kept in the member record the role's state names,
// and for the own record in a live state also told to the room.
template <class Role>
class RequestCameraInfoCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification& notification) override {
        const auto me = this->myClient();
        if (!me) return;
        switch (Role::cameraInfoTarget(notification.getName(), *me)) {
            case CameraInfoTarget::Ignore:
                return;
            case CameraInfoTarget::StoreOwn:
                CameraInfoRecord::store(*me, notification.getBody());
                return;
            case CameraInfoTarget::StoreAndSendOwn:
                CameraInfoRecord::store(*me, notification.getBody());
                if (const auto rtmp = this->rtmp()) {
                    rtmp->requestCameraInfo(CameraInfoRecord::of(*me));
                }
                return;
            case CameraInfoTarget::StorePartner:
                if (const auto partner = this->partner()) {
                    CameraInfoRecord::store(*partner, notification.getBody());
                }
                return;
        }
    }
};

}  // namespace room
