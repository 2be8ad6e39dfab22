#include "pub/PubRole.h"

#include "mvc/Facade.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_DeviceProxy.h"
#include "pub/model/Pub_FunctionalActivityProxy.h"
#include "pub/model/Pub_LocalSoProxy.h"
#include "pub/model/Pub_NgWordProxy.h"
#include "pub/model/Pub_HttpProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "pub/model/Pub_SoProxy.h"
#include "pub/model/Pub_SystemParamProxy.h"
#include "pub/view/mediator/Pub_DialogNavigatorMediator.h"
#include "room/model/vo/RecordFields.h"

using room::RecordFields;

QStringList PubRole::releaseOrder() {
    return {QStringLiteral("Pub_SoProxy"), QStringLiteral("Pub_RtmpProxy"),
            Pub_DialogNavigatorMediator::NAME};
}

void PubRole::registerRunProxies(mvc::Facade& core, const QVariantMap& params) {
    auto systemParam = std::make_shared<Pub_SystemParamProxy>();
    auto& sp = systemParam->vo;
    RecordFields::store(RecordFields::of(sp), QStringLiteral("topDomain"), params.value("url"));
    RecordFields::store(RecordFields::of(sp), QStringLiteral("returnUrl"),
                        params.value("return_url"));
    RecordFields::store(RecordFields::of(sp), QStringLiteral("bootMode"), params.value("boot_mode"));
    core.registerProxy(systemParam);

    auto me = std::make_shared<Pub_ClientVO>();
    RecordFields::store(RecordFields::of(*me), QStringLiteral("hash"), params.value("hash"));
    me->isMe = true;
    me->chatMode = AppConst::CHAT_MODE_NONE;
    me->stat = AppConst::PUBLISHER_STAT_NONE;
    auto clients = std::make_shared<Pub_ClientsProxy>();
    clients->vo.list.push_back(me);
    core.registerProxy(clients);

    core.registerProxy(std::make_shared<Pub_SoProxy>());
    core.registerProxy(std::make_shared<Pub_RtmpProxy>());
    core.registerProxy(std::make_shared<Pub_HttpProxy>());
    core.registerProxy(std::make_shared<Pub_DeviceProxy>());
    core.registerProxy(std::make_shared<Pub_FunctionalActivityProxy>());
    core.registerProxy(std::make_shared<Pub_NgWordProxy>());
    core.registerProxy(std::make_shared<Pub_LocalSoProxy>());
}

std::optional<QVariantMap> PubRole::connectInfoRequest(const Pub_ClientsProxy& clients) {
    auto me = clients.getMyClient();
    if (!me) return std::nullopt;
    return QVariantMap{{QStringLiteral("hash"), me->hash},
                       {QStringLiteral("meet_flg"), me->meetFlg}};
}

bool PubRole::isTwoShot(int chatMode) {
    return chatMode == AppConst::CHAT_MODE_TWO_SHOT || chatMode == AppConst::CHAT_MODE_PREMIUM;
}

bool PubRole::reportsMicStatus(const Pub_ClientVO* me) {
    return me && isTwoShot(me->chatMode);
}

std::optional<int> PubRole::startingCameraTier(Pub_DeviceProxy& devices, const Pub_ClientsProxy&) {
    if (!devices.cam()) return std::nullopt;
    return devices.vo.qualitySetting;
}

bool PubRole::mayApplyMicSetting(Pub_DeviceProxy& devices) {
    return devices.mic() != nullptr;
}

int PubRole::requestedCameraIndex(const QVariantMap& body, const Pub_DeviceProxy&) {
    return RecordFields::toInteger(body.value(QStringLiteral("cam_index")));
}

QVariantMap PubRole::changedCameraAnswer(Pub_DeviceProxy& devices, const Pub_ClientsProxy& clients,
                                         int) {
    QVariantMap answer{{QStringLiteral("cam"), QVariant::fromValue(devices.cam())}};
    if (const auto me = clients.getMyClient()) {
        answer.insert(QStringLiteral("chat_mode"), me->chatMode);
        answer.insert(QStringLiteral("stat"), me->stat);
    }
    return answer;
}

room::CameraInfoTarget PubRole::cameraInfoTarget(const QString& trigger, const Pub_ClientVO& me) {
    using room::CameraInfoTarget;
    const bool main = trigger == AppConst::VIEW_REQUEST_CAMERA_INFO_MAIN;
    if (isTwoShot(me.chatMode)) {
        return main ? CameraInfoTarget::StorePartner : CameraInfoTarget::StoreAndSendOwn;
    }
    if (!main || me.chatMode != AppConst::CHAT_MODE_NONE) return CameraInfoTarget::Ignore;
    if (me.stat == AppConst::PUBLISHER_STAT_NONE) return CameraInfoTarget::StoreOwn;
    if (me.stat == AppConst::PUBLISHER_STAT_WAIT) return CameraInfoTarget::StoreAndSendOwn;
    return CameraInfoTarget::Ignore;
}

QString PubRole::defaultRotateNotification(int chatMode) {
    if (chatMode == AppConst::CHAT_MODE_NONE) return AppConst::CONTROLLER_SET_ROTATE_MAIN;
    if (isTwoShot(chatMode)) return AppConst::CONTROLLER_SET_ROTATE_SUB;
    return QString();
}

std::optional<QVariantMap> PubRole::dialogInfo(const Pub_ClientsProxy& clients) {
    const auto me = clients.getMyClient();
    if (!me) return std::nullopt;
    return QVariantMap{{QStringLiteral("chat_mode"), me->chatMode}};
}
