#pragma once

#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "aud/constant/Aud_AppConst.h"

namespace mvc {
class Facade;
}

class Aud_ViewNavigatorMediator;
class Aud_DialogNavigatorMediator;
class Aud_ChatView;
class Aud_ClientsProxy;
class Aud_DeviceProxy;
class Aud_SystemParamProxy;
class Aud_HttpProxy;

// What the room behaviour shared by both roles needs to know of the audience role.
struct AudRole {
    using AppConst = Aud_AppConst;
    using ViewNavigatorMediator = Aud_ViewNavigatorMediator;
    using DialogNavigatorMediator = Aud_DialogNavigatorMediator;
    using ChatView = Aud_ChatView;
    using ClientsProxy = Aud_ClientsProxy;
    using DeviceProxy = Aud_DeviceProxy;

    // The viewer's list holds only the records seeded at start-up.
    static constexpr bool ADDS_UNLISTED_CLIENTS = false;
    // The own chat state the plain chat-info answer carries.
    static inline const QString CHAT_INFO_STATE_KEY = QStringLiteral("chat_mode");
    // Other viewers are never listed, so their public comments come as from a stranger.
    static constexpr std::optional<int> UNLISTED_SENDER_MEMBER_TYPE = AppConst::MEMBER_TYPE_NONE;
    using SystemParamProxy = Aud_SystemParamProxy;
    using HttpProxy = Aud_HttpProxy;

    // What a new run releases of the previous one, in this order.
    static QStringList releaseOrder();
    // The run's model, made anew from the launch record.
    static void registerRunProxies(mvc::Facade& core, const QVariantMap& params);
    // The connect-info request: own hash, own chat mode and the performer's hash; none when
    // either record is missing.
    static std::optional<QVariantMap> connectInfoRequest(const Aud_ClientsProxy& clients);
};
