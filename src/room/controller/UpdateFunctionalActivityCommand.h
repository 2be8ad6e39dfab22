/*
 * Keeps the notification's "data" value as it comes, unparsed, and then announces the update.
 */
#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// The server's function switches replace the kept ones.
template <class Role>
class UpdateFunctionalActivityCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification& notification) override {
        auto switches = this->template proxy<typename Role::FunctionalActivityProxy>();
        if (!switches) return;
        switches->vo.functions = notification.value(QStringLiteral("data"));
        // Sent after the store, so a receiver that reads the proxy finds the new switches.
        this->sendNotification(Role::AppConst::CONTROLLER_SUCCESS_UPDATE_FUNCTIONAL_ACTIVITY);
    }
};

}  // namespace room
