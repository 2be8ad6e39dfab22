#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// The video-setting dialogs' values: the role says which, none when a record is missing.
template <class Role>
class GetDialogInfoCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        const auto clients = this->clients();
        if (!clients) return;
        if (const auto info = Role::dialogInfo(*clients)) {
            this->sendNotification(Role::AppConst::CONTROLLER_SUCCESS_GET_DIALOG_INFO, *info);
        }
    }
};

}  // namespace room
