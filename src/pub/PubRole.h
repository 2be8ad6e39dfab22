#pragma once

#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "pub/constant/Pub_AppConst.h"
#include "room/controller/CameraInfoTarget.h"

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
class Pub_DevicePermissionProxy;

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
    // Device, camera-info and quality commands.
    using DevicePermissionProxy = Pub_DevicePermissionProxy;
    using ClientVO = Pub_ClientVO;
    // The performer keeps what the background mutes of the published camera and the speaker.
    static constexpr bool KEEPS_STREAM_CAMERA_AND_SPEAKER = true;
    static constexpr bool REPORTS_CAMERA_STATUS = false;
    static constexpr bool TAKES_IS_HIGH = false;
    // Two-shot and premium two-shot.
    static bool isTwoShot(int chatMode);
    // The room hears the microphone's status only in a two-shot.
    static bool reportsMicStatus(const Pub_ClientVO* me);
    // The device record's own tier, only while a camera is at hand.
    static std::optional<int> startingCameraTier(Pub_DeviceProxy& devices,
                                                 const Pub_ClientsProxy& clients);
    static bool mayApplyMicSetting(Pub_DeviceProxy& devices);
    static int requestedCameraIndex(const QVariantMap& body, const Pub_DeviceProxy& devices);
    static QVariantMap changedCameraAnswer(Pub_DeviceProxy& devices, const Pub_ClientsProxy& clients,
                                           int index);
    static room::CameraInfoTarget cameraInfoTarget(const QString& trigger, const Pub_ClientVO& me);
    // The notification that turns the video showing the own camera; empty for none.
    static QString defaultRotateNotification(int chatMode);
    static std::optional<QVariantMap> dialogInfo(const Pub_ClientsProxy& clients);
};
