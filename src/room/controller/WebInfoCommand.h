#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// The room command look-ups plus what the commands that call the web info client need: the
// client itself and the addresses below the site root.
template <class Role>
class WebInfoCommand : public RoomCommand<Role> {
protected:
    auto httpProxy() const { return this->template proxy<typename Role::HttpProxy>(); }
    // The first record of that member type.
    auto clientOfType(const QString& key, int memberType) const {
        auto list = this->clients();
        return list ? list->getClient(key, memberType) : nullptr;
    }
    // The site root followed directly by the path, nothing added or removed between.
    QString address(const QString& path) const {
        auto params = this->systemParam();
        return params ? params->vo.topDomain + path : QString();
    }
    // A run's first request: the own hash and the device type, to the role's endpoint.
    template <class Operation>
    void requestWithOwnHash(Operation operation, const QString& path) const {
        auto me = this->myClient();
        auto http = httpProxy();
        if (!me || !http) return;
        ((*http).*operation)(address(path),
                             {{QStringLiteral("hash"), me->hash},
                              {QStringLiteral("device_type"), Role::AppConst::CURRENT_DEVICE_TYPE}});
    }
};

}  // namespace room
