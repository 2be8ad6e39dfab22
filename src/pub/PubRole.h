#pragma once

#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "pub/constant/Pub_AppConst.h"

namespace mvc {
class Facade;
class Notifier;
}  // namespace mvc

class Pub_ViewNavigatorMediator;
class Pub_DialogNavigatorMediator;
class Pub_ChatView;
class Pub_ClientsProxy;
class Pub_DeviceProxy;
class Pub_SystemParamProxy;
class Pub_HttpProxy;
class Pub_RtmpProxy;
class Pub_SoProxy;
class Pub_FunctionalActivityProxy;
class Pub_NgWordProxy;
class Pub_ClientVO;
class Pub_SystemParamVO;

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
    using SystemParamProxy = Pub_SystemParamProxy;
    using HttpProxy = Pub_HttpProxy;

    using RtmpProxy = Pub_RtmpProxy;
    using SoProxy = Pub_SoProxy;
    using FunctionalActivityProxy = Pub_FunctionalActivityProxy;
    using NgWordProxy = Pub_NgWordProxy;

    static constexpr int PARTNER_MEMBER_TYPE = AppConst::MEMBER_TYPE_AUDIENCE;
    // Without a camera the published stream keeps what it has.
    static constexpr bool DETACHES_MISSING_CAMERA = false;

    // What a new run releases of the previous one, in this order.
    static QStringList releaseOrder();
    // The run's model, made anew from the launch record.
    static void registerRunProxies(mvc::Facade& core, const QVariantMap& params);
    // The connect-info request: the own hash and meet flag; none without an own record.
    static std::optional<QVariantMap> connectInfoRequest(const Pub_ClientsProxy& clients);

    // The performer learns its own room user hash from the connect info.
    static void takeConnectInfo(Pub_ClientVO& me, const QVariantMap& connectInfo);
    static QVariantMap connectRecord(const Pub_SystemParamVO& params, const Pub_ClientVO& me);
    static QVariantMap onlineClientRecord(const Pub_SystemParamVO& params, const Pub_ClientVO& me);
    // While preparing there is no chat to end: the refusal the sequencer hears.
    static std::optional<QString> endChatRefusal(const Pub_ClientVO& me);
    // Told only in a chat: whether any audience member is left.
    static std::optional<QVariantMap> delClientAnswer(const Pub_ClientsProxy& clients,
                                                      const Pub_ClientVO& me);
    // Kept so the background knows whether to take the camera off and put it back.
    static void noteCameraOnStream(Pub_DeviceProxy& device, bool attached);
    // The performer's microphone goes out only in a two-shot.
    static bool sendsMic(const Pub_ClientsProxy& clients);
    static void addSubVideoDetails(QVariantMap& body, const Pub_ClientsProxy& clients);
    // The mosaic starts as the wait info and the stored level say.
    static void afterStreamOnMainVideo(const mvc::Notifier& command);
};
