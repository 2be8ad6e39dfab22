#pragma once

#include <optional>

#include "room/controller/WebInfoCommand.h"

namespace room {

// Asks for the room server's address and token; the role says which records the request
// needs and what it carries.
template <class Role>
class GetConnectInfoCommand : public WebInfoCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto clients = this->clients();
        auto http = this->httpProxy();
        if (!clients || !http) return;
        const std::optional<QVariantMap> request = Role::connectInfoRequest(*clients);
        if (!request) return;
        http->getConnectInfo(this->address(Role::AppConst::URL_GET_CONNECT_INFO), *request);
    }
};

}  // namespace room
