#pragma once

#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "pub/constant/Pub_AppConst.h"

namespace mvc {
class Facade;
}

class Pub_ViewNavigatorMediator;
class Pub_DialogNavigatorMediator;
class Pub_ChatView;
class Pub_ClientsProxy;
class Pub_DeviceProxy;
class Pub_SystemParamProxy;
class Pub_HttpProxy;

// What the room behaviour shared by both roles needs to know of the publisher role.
struct PubRole {
    using AppConst = Pub_AppConst;
    using ViewNavigatorMediator = Pub_ViewNavigatorMediator;
    using DialogNavigatorMediator = Pub_DialogNavigatorMediator;
    using ChatView = Pub_ChatView;
    using ClientsProxy = Pub_ClientsProxy;
    using DeviceProxy = Pub_DeviceProxy;

    // A record update for a member not yet listed appends that member.
    static constexpr bool ADDS_UNLISTED_CLIENTS = true;
    // The own chat state the plain chat-info answer carries.
    static inline const QString CHAT_INFO_STATE_KEY = QStringLiteral("stat");
    // A public comment from a sender not in the list is not shown.
    static constexpr std::optional<int> UNLISTED_SENDER_MEMBER_TYPE = std::nullopt;
    using SystemParamProxy = Pub_SystemParamProxy;
    using HttpProxy = Pub_HttpProxy;

    // What a new run releases of the previous one, in this order.
    static QStringList releaseOrder();
    // The run's model, made anew from the launch record.
    static void registerRunProxies(mvc::Facade& core, const QVariantMap& params);
    // The connect-info request: the own hash and meet flag; none without an own record.
    static std::optional<QVariantMap> connectInfoRequest(const Pub_ClientsProxy& clients);
};
