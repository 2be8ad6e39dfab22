#pragma once

#include <memory>

#include "mvc/Command.h"
#include "mvc/Facade.h"

namespace room {

// The look-ups of the device, camera-info and quality commands, each by its role's name at
// every run; any of them may find nothing.
template <class Role>
class RoomCommand : public mvc::SimpleCommand {
protected:
    using AppConst = typename Role::AppConst;
    using ClientVO = typename Role::ClientVO;

    template <class P>
    std::shared_ptr<P> proxy() const {
        return facade()->template retrieveProxy<P>(P::NAME);
    }
    std::shared_ptr<typename Role::DeviceProxy> devices() const {
        return proxy<typename Role::DeviceProxy>();
    }
    std::shared_ptr<typename Role::ClientsProxy> clients() const {
        return proxy<typename Role::ClientsProxy>();
    }
    std::shared_ptr<typename Role::RtmpProxy> rtmp() const {
        return proxy<typename Role::RtmpProxy>();
    }
    std::shared_ptr<ClientVO> myClient() const {
        const auto list = clients();
        return list ? list->getMyClient() : nullptr;
    }
    // The first record of the partner's member type.
    std::shared_ptr<ClientVO> partner() const {
        const auto list = clients();
        return list ? list->getClient(QStringLiteral("memberType"), Role::PARTNER_MEMBER_TYPE)
                    : nullptr;
    }
};

}  // namespace room
