#pragma once

#include "room/controller/WebInfoCommand.h"

namespace room {

// Asks the web client for the room's settings file, which answers with the parsed document
// or the failure.
template <class Role>
class GetDeviceSettingCommand : public WebInfoCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto http = this->httpProxy();
        if (!http) return;
        http->getDeveiceSetting(this->address(Role::AppConst::URL_GET_DEVICE_SETTING));
    }
};

}  // namespace room
