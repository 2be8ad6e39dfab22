#pragma once

#include "mvc/Command.h"
#include "mvc/Facade.h"
#include "shared/model/vo/RecordFields.h"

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
            shared::RecordFields::copyRecord(shared::RecordFields::of(*me), notification.getBody());
        }
    }
};

}  // namespace room
