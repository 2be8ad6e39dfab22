#pragma once

#include "room/controller/RoomCommand.h"
#include "room/model/CameraInfoRecord.h"

namespace room {

// The partner's camera info from the room's broadcast reaches the main video, in a two-shot
// only; the partner is the member list's (TwoShotPartner), so another listed member's info
// changes nothing.
template <class Role>
class ChangeVideoStatusCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification& notification) override {
        const auto clients = this->clients();
        const auto me = this->myClient();
        if (!clients || !me || !Role::isTwoShot(me->chatMode)) return;
        const QVariantMap& info = notification.getBody();
        const QVariant sender = info.value(QStringLiteral("room_user_hash"));
        if (!clients->isPartner(sender)) return;
        const auto member = clients->partner();
        CameraInfoRecord::store(*member, info);
        this->sendNotification(Role::AppConst::CONTROLLER_CHANGE_VIDEO_STATUS_MAIN,
                               CameraInfoRecord::withStoredGeometry(*member, info));
    }
};

}  // namespace room
