#pragma once

#include "room/controller/WebInfoCommand.h"

namespace room {

// The publisher's first request of a run: the own display name and the required version.
template <class Role>
class GetPrepareInfoCommand : public WebInfoCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        using C = typename Role::AppConst;
        auto me = this->myClient();
        auto http = this->httpProxy();
        if (!me || !http) return;
        http->getPrepareInfo(this->address(C::URL_GET_PREPARE_INFO),
                             {{QStringLiteral("hash"), me->hash},
                              {QStringLiteral("device_type"), C::CURRENT_DEVICE_TYPE}});
    }
};

}  // namespace room
