/*
 * Supplies the publisher's side of the room logic as static functions that keep no state of their
 * own. registerRunProxies fills the core with the launch values and the publisher's own client;
 * the other functions work on the proxies and records handed to them. Many decisions rest on two
 * fields of the own client, chatMode and stat. An empty optional means there is nothing to send or
 * no objection, depending on the function.
 */
#include "pub/PubRole.h"

#include <cmath>

#include "mvc/Facade.h"
#include "mvc/Notifier.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_DeviceProxy.h"
#include "pub/model/Pub_FunctionalActivityProxy.h"
#include "pub/model/Pub_HttpProxy.h"
#include "pub/model/Pub_LocalSoProxy.h"
#include "pub/model/Pub_NgWordProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "pub/model/Pub_SoProxy.h"
#include "pub/model/Pub_SystemParamProxy.h"
#include "pub/view/mediator/Pub_DialogNavigatorMediator.h"
#include "room/model/RoomRunProxies.h"
#include "shared/model/vo/RecordFields.h"

using shared::RecordFields;

QStringList PubRole::releaseOrder() {
    return {Pub_HttpProxy::NAME, QStringLiteral("Pub_SoProxy"), QStringLiteral("Pub_RtmpProxy"),
            Pub_DialogNavigatorMediator::NAME};
}

void PubRole::registerRunProxies(mvc::Facade& core, const QVariantMap& params) {
    auto systemParam = std::make_shared<Pub_SystemParamProxy>();
    auto& sp = systemParam->vo;
    // The launch values are taken before the proxy is registered, so whatever finds it in the core
    // finds them filled in.
    room::RoomRunProxies<PubRole>::takeLaunchValues(sp, params);
    core.registerProxy(systemParam);

    auto me = std::make_shared<Pub_ClientVO>();
    shared::RecordFields::store(shared::RecordFields::of(*me), QStringLiteral("hash"), params.value("hash"));
    me->isMe = true;
    // This starting pair, no chat mode and no stat, is what endChatRefusal, delClientAnswer and
    // cameraInfoTarget test for.
    me->chatMode = AppConst::CHAT_MODE_NONE;
    me->stat = AppConst::PUBLISHER_STAT_NONE;
    auto clients = std::make_shared<Pub_ClientsProxy>();
    // The own client joins the list before the proxy is registered, so it is there from the start
    // for getMyClient.
    clients->vo.list.push_back(me);
    core.registerProxy(clients);

    room::RoomRunProxies<PubRole>::registerShared(core);
    core.registerProxy(std::make_shared<Pub_LocalSoProxy>());
}

std::optional<QVariantMap> PubRole::connectInfoRequest(const Pub_ClientsProxy& clients) {
    auto me = clients.getMyClient();
    // Without the own client there is no hash to send, so no request is made.
    if (!me) return std::nullopt;
    return QVariantMap{{QStringLiteral("hash"), me->hash},
                       {QStringLiteral("meet_flg"), me->meetFlg}};
}

void PubRole::takeConnectInfo(Pub_ClientVO& me, const QVariantMap& connectInfo) {
    // The reply's room_user_hash lands in the field that onlineClientRecord sends, so this has to
    // run before that record is built.
    shared::RecordFields::store(shared::RecordFields::of(me), QStringLiteral("roomUserHash"),
                        connectInfo.value(QStringLiteral("room_user_hash")));
}

QVariantMap PubRole::connectRecord(const Pub_SystemParamVO& params, const Pub_ClientVO&) {
    return {{QStringLiteral("token"), params.token},
            {QStringLiteral("member_type"), AppConst::MEMBER_TYPE_PUBLISHER},
            {QStringLiteral("device_type"), AppConst::CURRENT_DEVICE_TYPE}};
}

QVariantMap PubRole::onlineClientRecord(const Pub_SystemParamVO& params, const Pub_ClientVO& me) {
    return {{QStringLiteral("token"), params.token},
            {QStringLiteral("member_type"), AppConst::MEMBER_TYPE_PUBLISHER},
            {QStringLiteral("device_type"), AppConst::CURRENT_DEVICE_TYPE},
            {QStringLiteral("room_user_hash"), me.roomUserHash}};
}

std::optional<QString> PubRole::endChatRefusal(const Pub_ClientVO& me) {
    // Both must be unset for a refusal. A publisher who is waiting has a stat, so the end is
    // allowed and the result is empty.
    if (me.chatMode == AppConst::CHAT_MODE_NONE && me.stat == AppConst::PUBLISHER_STAT_NONE) {
        return AppConst::CONTROLLER_FAILED_REQUEST_END_CHAT;
    }
    return std::nullopt;
}

std::optional<QVariantMap> PubRole::delClientAnswer(const Pub_ClientsProxy& clients,
                                                    const Pub_ClientVO& me) {
    // The stat counts just while no chat mode is set: with a chat mode, even a waiting stat gets
    // an answer.
    const bool preparingOrWaiting =
        me.chatMode == AppConst::CHAT_MODE_NONE &&
        (me.stat == AppConst::PUBLISHER_STAT_NONE || me.stat == AppConst::PUBLISHER_STAT_WAIT);
    if (preparingOrWaiting) return std::nullopt;
    // True when the lookup finds no client whose memberType is audience; one such client is enough
    // to make it false.
    const bool noAudience =
        !clients.getClient(QStringLiteral("memberType"), AppConst::MEMBER_TYPE_AUDIENCE);
    return QVariantMap{{QStringLiteral("is_no_audience"), noAudience}};
}

void PubRole::noteCameraOnStream(Pub_DeviceProxy& device, bool attached) {
    device.vo.camLastStatusOn = attached;
}

bool PubRole::sendsMic(const Pub_ClientsProxy& clients) {
    const auto me = clients.getMyClient();
    return me && me->stat == AppConst::STAT_CHAT;
}

void PubRole::addSubVideoDetails(QVariantMap& body, const Pub_ClientsProxy& clients) {
    // An unset rotation stays out of the body rather than travelling as NaN.
    if (const auto me = clients.getMyClient(); me && !std::isnan(me->sourceRotation)) {
        body.insert(QStringLiteral("rotation"), me->sourceRotation);
    }
}

void PubRole::afterStreamOnMainVideo(const mvc::Notifier& command) {
    mvc::Facade* core = command.facade();
    if (!core) return;
    const auto params = core->retrieveProxy<Pub_SystemParamProxy>(Pub_SystemParamProxy::NAME);
    // Without the system parameters there is no first_mask to send, so nothing goes out. A missing
    // local proxy is milder: the notification still goes, with -1 as its mosaic_level.
    if (!params) return;
    const auto localSo = core->retrieveProxy<Pub_LocalSoProxy>(Pub_LocalSoProxy::NAME);
    command.sendNotification(
        AppConst::CONTROLLER_SHOW_DEFAULT_MOSAIC,
        {{QStringLiteral("first_mask"), params->vo.firstMask},
         {QStringLiteral("mosaic_level"), localSo ? localSo->getMosaicLevel() : -1}});
}

// Premium counts as two-shot too, which decides microphone reports, the camera info target and the
// rotation notification together.
bool PubRole::isTwoShot(int chatMode) {
    return chatMode == AppConst::CHAT_MODE_TWO_SHOT || chatMode == AppConst::CHAT_MODE_PREMIUM;
}

bool PubRole::reportsMicStatus(const Pub_ClientVO* me) {
    return me && isTwoShot(me->chatMode);
}

std::optional<int> PubRole::startingCameraTier(Pub_DeviceProxy& devices, const Pub_ClientsProxy&) {
    // Without a camera there is no tier to start; otherwise the stored quality setting is used as
    // it is, whatever the clients are doing.
    if (!devices.cam()) return std::nullopt;
    return devices.vo.qualitySetting;
}

bool PubRole::mayApplyMicSetting(Pub_DeviceProxy& devices) {
    return devices.mic() != nullptr;
}

int PubRole::requestedCameraIndex(const QVariantMap& body, const Pub_DeviceProxy&) {
    // The index comes straight from the request; the devices are not consulted, so its range is
    // not checked here.
    return shared::RecordFields::toInteger(body.value(QStringLiteral("cam_index")));
}

QVariantMap PubRole::changedCameraAnswer(Pub_DeviceProxy& devices, const Pub_ClientsProxy& clients,
                                         int) {
    QVariantMap answer{{QStringLiteral("cam"), QVariant::fromValue(devices.cam())}};
    // Without an own client the answer holds just the camera, so readers must allow for chat_mode
    // and stat being absent.
    if (const auto me = clients.getMyClient()) {
        answer.insert(QStringLiteral("chat_mode"), me->chatMode);
        answer.insert(QStringLiteral("stat"), me->stat);
    }
    return answer;
}

room::CameraInfoTarget PubRole::cameraInfoTarget(const QString& trigger, const Pub_ClientVO& me) {
    using room::CameraInfoTarget;
    const bool main = trigger == AppConst::VIEW_REQUEST_CAMERA_INFO_MAIN;
    // In a two-shot chat the main trigger brings the partner's info, which is stored; any other
    // trigger is for the own camera, stored and sent.
    if (isTwoShot(me.chatMode)) {
        return main ? CameraInfoTarget::StorePartner : CameraInfoTarget::StoreAndSendOwn;
    }
    // Outside two-shot just the main trigger counts, and just before a chat mode is set. With no
    // stat the own info is stored; while waiting it is also sent. So a main trigger in a chat mode
    // that is not two-shot is ignored.
    if (!main || me.chatMode != AppConst::CHAT_MODE_NONE) return CameraInfoTarget::Ignore;
    if (me.stat == AppConst::PUBLISHER_STAT_NONE) return CameraInfoTarget::StoreOwn;
    if (me.stat == AppConst::PUBLISHER_STAT_WAIT) return CameraInfoTarget::StoreAndSendOwn;
    return CameraInfoTarget::Ignore;
}

QString PubRole::defaultRotateNotification(int chatMode) {
    if (chatMode == AppConst::CHAT_MODE_NONE) return AppConst::CONTROLLER_SET_ROTATE_MAIN;
    if (isTwoShot(chatMode)) return AppConst::CONTROLLER_SET_ROTATE_SUB;
    // Other chat modes have no default rotation, and the empty name tells the caller so.
    return QString();
}

std::optional<QVariantMap> PubRole::dialogInfo(const Pub_ClientsProxy& clients) {
    const auto me = clients.getMyClient();
    // No own client gives an empty result, which differs from a map whose chat_mode is
    // CHAT_MODE_NONE.
    if (!me) return std::nullopt;
    return QVariantMap{{QStringLiteral("chat_mode"), me->chatMode}};
}
