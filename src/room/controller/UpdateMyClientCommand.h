#pragma once

#include "mvc/Command.h"
#include "mvc/Facade.h"
#include "room/model/vo/RecordFields.h"

namespace room {

// The body's values go into the own member record by the copy rule; without an own record
// nothing changes.
template <class Role>
class UpdateMyClientCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override {
        using ClientsProxy = typename Role::ClientsProxy;
        const auto clients = facade()->template retrieveProxy<ClientsProxy>(ClientsProxy::NAME);
        if (!clients) return;
        if (const auto me = clients->getMyClient()) {
            RecordFields::copyRecord(RecordFields::of(*me), notification.getBody());
        }
    }
};

}  // namespace room
