#pragma once

#include <memory>

#include "mvc/Command.h"
#include "mvc/Facade.h"

namespace room {

// What the room's session commands look up at every run, each proxy by its role's name; a
// proxy that is not registered comes back empty.
template <class Role>
class RoomCommand : public mvc::SimpleCommand {
protected:
    using AppConst = typename Role::AppConst;
    using ClientVO = typename Role::ClientVO;

    template <class P>
    std::shared_ptr<P> proxy() const {
        return facade() ? facade()->template retrieveProxy<P>(P::NAME) : nullptr;
    }
    auto clients() const { return proxy<typename Role::ClientsProxy>(); }
    auto systemParam() const { return proxy<typename Role::SystemParamProxy>(); }
    auto rtmp() const { return proxy<typename Role::RtmpProxy>(); }
    auto so() const { return proxy<typename Role::SoProxy>(); }
    auto device() const { return proxy<typename Role::DeviceProxy>(); }
    std::shared_ptr<ClientVO> myClient() const {
        auto list = clients();
        return list ? list->getMyClient() : nullptr;
    }
    // The member list's partner (TwoShotPartner).
    std::shared_ptr<ClientVO> partner() const {
        auto list = clients();
        return list ? list->partner() : nullptr;
    }
};

}  // namespace room
