#pragma once

#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "aud/constant/Aud_AppConst.h"
#include "room/controller/CameraInfoTarget.h"

namespace mvc {
class Facade;
class Notifier;
}  // namespace mvc

class Aud_ViewNavigatorMediator;
class Aud_DialogNavigatorMediator;
class Aud_ChatView;
class Aud_ClientsProxy;
class Aud_DeviceProxy;
class Aud_SystemParamProxy;
class Aud_HttpProxy;
class Aud_RtmpProxy;
class Aud_SoProxy;
class Aud_FunctionalActivityProxy;
class Aud_NgWordProxy;
class Aud_ClientVO;
class Aud_SystemParamVO;
class Aud_DevicePermissionProxy;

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

    using RtmpProxy = Aud_RtmpProxy;
    using SoProxy = Aud_SoProxy;
    using FunctionalActivityProxy = Aud_FunctionalActivityProxy;
    using NgWordProxy = Aud_NgWordProxy;

    static constexpr int PARTNER_MEMBER_TYPE = AppConst::MEMBER_TYPE_PUBLISHER;
    // "カメラOFF" takes the camera off the published stream.
    static constexpr bool DETACHES_MISSING_CAMERA = true;

    // What a new run releases of the previous one, in this order.
    static QStringList releaseOrder();
    // The run's model, made anew from the launch record.
    static void registerRunProxies(mvc::Facade& core, const QVariantMap& params);
    // The connect-info request: own hash, own chat mode and the performer's hash; none when
    // either record is missing.
    static std::optional<QVariantMap> connectInfoRequest(const Aud_ClientsProxy& clients);

    // The viewer learns its own room user hash only from its add-client record.
    static void takeConnectInfo(Aud_ClientVO&, const QVariantMap&) {}
    static QVariantMap connectRecord(const Aud_SystemParamVO& params, const Aud_ClientVO& me);
    static QVariantMap onlineClientRecord(const Aud_SystemParamVO& params, const Aud_ClientVO& me);
    // A viewer may always leave.
    static std::optional<QString> endChatRefusal(const Aud_ClientVO&) { return std::nullopt; }
    // The performer's departure ends the viewer's session, so it is always told.
    static std::optional<QVariantMap> delClientAnswer(const Aud_ClientsProxy&,
                                                      const Aud_ClientVO&) {
        return QVariantMap();
    }
    static void noteCameraOnStream(Aud_DeviceProxy&, bool) {}
    static bool sendsMic(const Aud_ClientsProxy&) { return true; }
    static void addSubVideoDetails(QVariantMap&, const Aud_ClientsProxy&) {}
    static void afterStreamOnMainVideo(const mvc::Notifier&) {}
    // Device, camera-info and quality commands.
    using DevicePermissionProxy = Aud_DevicePermissionProxy;
    using ClientVO = Aud_ClientVO;
    // The viewer's camera stays on its stream and its speaker on in the background.
    static constexpr bool KEEPS_STREAM_CAMERA_AND_SPEAKER = false;
    static constexpr bool REPORTS_CAMERA_STATUS = true;
    // A quality toggle says high or not; the server names a tier.
    static constexpr bool TAKES_IS_HIGH = true;
    // The viewer's only two-shot.
    static bool isTwoShot(int chatMode);
    // The room always hears the viewer's microphone status.
    static bool reportsMicStatus(const Aud_ClientVO* me);
    // The own member record's tier, once permission is granted and a camera exists.
    static std::optional<int> startingCameraTier(Aud_DeviceProxy& devices,
                                                 const Aud_ClientsProxy& clients);
    static bool mayApplyMicSetting(Aud_DeviceProxy& devices);
    static int requestedCameraIndex(const QVariantMap& body, const Aud_DeviceProxy& devices);
    static QVariantMap changedCameraAnswer(Aud_DeviceProxy& devices, const Aud_ClientsProxy& clients,
                                           int index);
    static room::CameraInfoTarget cameraInfoTarget(const QString& trigger, const Aud_ClientVO& me);
    // The notification that turns the video showing the own camera; empty for none.
    static QString defaultRotateNotification(int chatMode);
    static std::optional<QVariantMap> dialogInfo(const Aud_ClientsProxy& clients);
};
