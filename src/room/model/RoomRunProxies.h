#pragma once

#include <QVariantMap>
#include <memory>

#include "mvc/Facade.h"
#include "shared/model/vo/RecordFields.h"

namespace room {

// The parts of a run's model start-up both roles share; the role adds its own fields and
// records around them.
template <class Role>
struct RoomRunProxies {
    // The launch values every session keeps, with the record conversions.
    template <class VO>
    static void takeLaunchValues(VO& params, const QVariantMap& launch) {
        shared::RecordFields::store(shared::RecordFields::of(params), QStringLiteral("topDomain"),
                            launch.value(QStringLiteral("url")));
        shared::RecordFields::store(shared::RecordFields::of(params), QStringLiteral("returnUrl"),
                            launch.value(QStringLiteral("return_url")));
        shared::RecordFields::store(shared::RecordFields::of(params), QStringLiteral("bootMode"),
                            launch.value(QStringLiteral("boot_mode")));
    }

    // The proxies after the session parameters and the member list, in their order.
    static void registerShared(mvc::Facade& core) {
        core.registerProxy(std::make_shared<typename Role::SoProxy>());
        core.registerProxy(std::make_shared<typename Role::RtmpProxy>());
        core.registerProxy(std::make_shared<typename Role::HttpProxy>());
        core.registerProxy(std::make_shared<typename Role::DeviceProxy>());
        core.registerProxy(std::make_shared<typename Role::FunctionalActivityProxy>());
        core.registerProxy(std::make_shared<typename Role::NgWordProxy>());
    }
};

}  // namespace room
