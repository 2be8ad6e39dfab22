#pragma once

#include <memory>

#include "mvc/Facade.h"
#include "mvc/Proxy.h"

namespace room {

// Drops a proxy's data and unregisters it; nothing of the proxy is touched afterwards.
template <class Drop>
void deallocProxy(mvc::Proxy& proxy, Drop drop) {
    drop();
    if (mvc::Facade* core = proxy.facade()) {
        std::shared_ptr<mvc::Proxy> keepAlive = core->removeProxy(proxy.getProxyName());
    }
}

// A proxy that only holds a record its users read and write field by field.
template <class VO>
class RoomRecordProxy : public mvc::Proxy {
public:
    using mvc::Proxy::Proxy;
    VO vo;

    void dealloc() { deallocProxy(*this, [this] { vo = VO(); }); }
};

}  // namespace room
