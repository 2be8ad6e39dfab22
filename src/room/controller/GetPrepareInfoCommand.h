#pragma once

#include "room/controller/WebInfoCommand.h"

namespace room {

// The publisher's first request of a run: the own display name and the required version.
template <class Role>
class GetPrepareInfoCommand : public WebInfoCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        this->requestWithOwnHash(&Role::HttpProxy::getPrepareInfo, Role::AppConst::URL_GET_PREPARE_INFO);
    }
};

}  // namespace room
