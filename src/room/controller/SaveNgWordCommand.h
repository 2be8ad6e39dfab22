/*
 * Moves ng_comments from the notification into the NG-word proxy's record, then announces the
 * update.
 */
#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// The server's NG-word list replaces the kept one.
template <class Role>
class SaveNgWordCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification& notification) override {
        auto ngWords = this->template proxy<typename Role::NgWordProxy>();
        if (!ngWords) return;
        // Stored before the notice goes out, so its receivers already find the new list.
        ngWords->vo.words = notification.value(QStringLiteral("ng_comments"));
        this->sendNotification(Role::AppConst::CONTROLLER_SUCCESS_UPDATE_NG_WORD);
    }
};

}  // namespace room
