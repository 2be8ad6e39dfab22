#pragma once

#include "room/controller/WebInfoCommand.h"

namespace room {

// The audience's first request of a run: the required version.
template <class Role>
class GetAppInfoCommand : public WebInfoCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        using C = typename Role::AppConst;
        auto me = this->myClient();
        auto http = this->httpProxy();
        if (!me || !http) return;
        http->getAppInfo(this->address(C::URL_GET_APP_INFO),
                         {{QStringLiteral("hash"), me->hash},
                          {QStringLiteral("device_type"), C::CURRENT_DEVICE_TYPE}});
    }
};

}  // namespace room
