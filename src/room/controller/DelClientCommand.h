#pragma once

#include "room/controller/RoomCommand.h"
#include "shared/model/vo/RecordFields.h"

namespace room {

// A partner-type member left the room: its record goes, and the role says whether and how
// the sequencer hears of it.
template <class Role>
class DelClientCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification& notification) override {
        auto clients = this->clients();
        if (!clients) return;
        removeOther(*clients, notification.value(QStringLiteral("room_user_hash")));
        const auto me = clients->getMyClient();
        if (!me) return;
        const auto answer = Role::delClientAnswer(*clients, *me);
        if (!answer) return;
        // An answer without keys goes out without a body.
        if (answer->isEmpty()) {
            this->sendNotification(Role::AppConst::CONTROLLER_SUCCESS_DEL_CLIENT);
        } else {
            this->sendNotification(Role::AppConst::CONTROLLER_SUCCESS_DEL_CLIENT, *answer);
        }
    }

private:
    // The own record is never taken: its deletion arrives on its own notice, and a record
    // without a hash would otherwise match an own record whose hash is not known yet.
    template <class Clients>
    static void removeOther(Clients& clients, const QVariant& roomUserHash) {
        auto& list = clients.vo.list;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)->isMe) continue;
            if (shared::RecordFields::fieldEquals(shared::RecordFields::of(std::as_const(**it)),
                                          QStringLiteral("roomUserHash"), roomUserHash)) {
                list.erase(it);
                return;
            }
        }
    }
};

}  // namespace room
