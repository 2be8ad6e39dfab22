#pragma once

#include "room/controller/RoomCommand.h"
#include "shared/model/vo/RecordFields.h"

namespace room {

// Plays the key of the server's play-key record when it names the partner (TwoShotPartner),
// and keeps the key for a refresh.
template <class Role>
class StartPlayPartnerVideoCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification& notification) override {
        auto clients = this->clients();
        auto rtmp = this->rtmp();
        if (!clients || !rtmp) return;
        if (!clients->isPartner(notification.value(QStringLiteral("room_user_hash")))) return;
        rtmp->vo().playkey = shared::RecordFields::toText(notification.value(QStringLiteral("key")));
        rtmp->startPlay(rtmp->vo().playkey);
    }
};

}  // namespace room
