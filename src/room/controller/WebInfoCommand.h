#pragma once

#include <memory>

#include "mvc/Command.h"
#include "mvc/Facade.h"

namespace room {

// What the commands that call the web info client look up at every run: the member list,
// the session parameters and the client, each by its role's name.
template <class Role>
class WebInfoCommand : public mvc::SimpleCommand {
protected:
    using AppConst = typename Role::AppConst;

    std::shared_ptr<typename Role::ClientsProxy> clients() const {
        return facade()->template retrieveProxy<typename Role::ClientsProxy>(
            Role::ClientsProxy::NAME);
    }
    std::shared_ptr<typename Role::SystemParamProxy> systemParam() const {
        return facade()->template retrieveProxy<typename Role::SystemParamProxy>(
            Role::SystemParamProxy::NAME);
    }
    std::shared_ptr<typename Role::HttpProxy> httpProxy() const {
        return facade()->template retrieveProxy<typename Role::HttpProxy>(Role::HttpProxy::NAME);
    }
    auto myClient() const {
        auto list = clients();
        return list ? list->getMyClient() : nullptr;
    }
    // The first record of that member type.
    auto clientOfType(const QString& key, int memberType) const {
        auto list = clients();
        return list ? list->getClient(key, memberType) : nullptr;
    }
    // The site root followed directly by the path, nothing added or removed between.
    QString address(const QString& path) const {
        auto params = systemParam();
        return params ? params->vo.topDomain + path : QString();
    }
};

}  // namespace room
