#pragma once

#include "room/controller/WebInfoCommand.h"

namespace room {

// The audience's first request of a run: the required version.
template <class Role>
class GetAppInfoCommand : public WebInfoCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        this->requestWithOwnHash(&Role::HttpProxy::getAppInfo, Role::AppConst::URL_GET_APP_INFO);
    }
};

}  // namespace room
