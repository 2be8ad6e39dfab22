/*
 * Supplies the audience's answers to the questions the shared room code asks, through static
 * functions that keep no state of their own. A run begins with registerRunProxies, which fills the
 * model from the launch parameters and seeds two client records, the viewer's and the performer's.
 * The later functions look those records up to build request maps and to decide on camera,
 * microphone, rotation and quality. Where a record, a permission or a camera is needed but
 * missing, the answer is an empty optional, which the caller must test before use.
 */
#include "aud/AudRole.h"

#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_DevicePermissionProxy.h"
#include "aud/model/Aud_DeviceProxy.h"
#include "aud/model/Aud_FunctionalActivityProxy.h"
#include "aud/model/Aud_HttpProxy.h"
#include "aud/model/Aud_NgWordProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "aud/model/Aud_SoProxy.h"
#include "aud/model/Aud_SystemParamProxy.h"
#include "aud/view/mediator/Aud_DialogNavigatorMediator.h"
#include "aud/view/mediator/Aud_PointInfoRetryMediator.h"
#include "mvc/Facade.h"
#include "room/model/RoomRunProxies.h"
#include "shared/model/vo/RecordFields.h"

using shared::RecordFields;

namespace {

// The hash and chat mode arrive untyped from the launch parameters and are stored by field name,
// so the two strings must match the record's fields. The member type and the own-record mark are
// already typed and are set directly.
std::shared_ptr<Aud_ClientVO> seededRecord(const QVariant& hash, const QVariant& chatMode,
                                           int memberType, bool isMe) {
    auto record = std::make_shared<Aud_ClientVO>();
    shared::RecordFields::store(shared::RecordFields::of(*record), QStringLiteral("hash"), hash);
    shared::RecordFields::store(shared::RecordFields::of(*record), QStringLiteral("chatMode"), chatMode);
    record->memberType = memberType;
    record->isMe = isMe;
    return record;
}

}  // namespace

QStringList AudRole::releaseOrder() {
    return {Aud_HttpProxy::NAME, QStringLiteral("Aud_SoProxy"), QStringLiteral("Aud_RtmpProxy"),
            Aud_DialogNavigatorMediator::NAME};
}

void AudRole::registerRunProxies(mvc::Facade& core, const QVariantMap& params) {
    auto systemParam = std::make_shared<Aud_SystemParamProxy>();
    // A reference into the proxy, so the values written below are the ones the registered proxy
    // holds. They are written before registerProxy, so whatever runs on registration finds them
    // filled.
    auto& sp = systemParam->vo;
    room::RoomRunProxies<AudRole>::takeLaunchValues(sp, params);
    shared::RecordFields::store(shared::RecordFields::of(sp), QStringLiteral("lang"), params.value("lang"));
    core.registerProxy(systemParam);

    auto clients = std::make_shared<Aud_ClientsProxy>();
    // One launch value serves both records: viewer and performer start in the same chat mode. A
    // parameter that was not passed comes out of the map as an invalid QVariant.
    const QVariant chatMode = params.value("chat_mode");
    clients->vo.list.push_back(
        seededRecord(params.value("aud_hash"), chatMode, AppConst::MEMBER_TYPE_AUDIENCE, true));
    // Only the viewer's record is marked as the own one. The performer's is told apart by its
    // member type, which is how connectInfoRequest and dialogInfo find it.
    clients->vo.list.push_back(
        seededRecord(params.value("pub_hash"), chatMode, AppConst::MEMBER_TYPE_PUBLISHER, false));
    core.registerProxy(clients);

    room::RoomRunProxies<AudRole>::registerShared(core);
    // Once per core: a later run's registration is refused and the first instance serves on.
    core.registerMediator(std::make_shared<Aud_PointInfoRetryMediator>());
}

std::optional<QVariantMap> AudRole::connectInfoRequest(const Aud_ClientsProxy& clients) {
    auto me = clients.getMyClient();
    auto performer =
        clients.getClient(QStringLiteral("memberType"), AppConst::MEMBER_TYPE_PUBLISHER);
    // All three values come from these two records, so the request is built whole or not at all.
    if (!me || !performer) return std::nullopt;
    return QVariantMap{{QStringLiteral("aud_hash"), me->hash},
                       {QStringLiteral("chat_mode"), me->chatMode},
                       {QStringLiteral("pub_hash"), performer->hash}};
}

// The token and room hash come from the run's parameters and the chat mode from the viewer's
// record, so the map reflects the mode at the time of the call. The member type is fixed, whatever
// the record says.
QVariantMap AudRole::connectRecord(const Aud_SystemParamVO& params, const Aud_ClientVO& me) {
    return {{QStringLiteral("token"), params.token},
            {QStringLiteral("member_type"), AppConst::MEMBER_TYPE_AUDIENCE},
            {QStringLiteral("device_type"), AppConst::CURRENT_DEVICE_TYPE},
            {QStringLiteral("chat_mode"), me.chatMode},
            {QStringLiteral("room_hash"), params.roomHash}};
}

// Carries the same five entries as connectRecord. The map sorts by key, so the different order of
// writing makes no difference to the result.
QVariantMap AudRole::onlineClientRecord(const Aud_SystemParamVO& params, const Aud_ClientVO& me) {
    return {{QStringLiteral("token"), params.token},
            {QStringLiteral("member_type"), AppConst::MEMBER_TYPE_AUDIENCE},
            {QStringLiteral("device_type"), AppConst::CURRENT_DEVICE_TYPE},
            {QStringLiteral("room_hash"), params.roomHash},
            {QStringLiteral("chat_mode"), me.chatMode}};
}

bool AudRole::isTwoShot(int chatMode) {
    return chatMode == AppConst::CHAT_MODE_TWO_SHOT;
}

bool AudRole::reportsMicStatus(const Aud_ClientVO*) {
    return true;
}

std::optional<int> AudRole::startingCameraTier(Aud_DeviceProxy& devices,
                                               const Aud_ClientsProxy& clients) {
    const auto me = clients.getMyClient();
    // The permission is tested before the camera names are read, so the device list is not asked
    // for while permission is missing.
    if (!me || !Aud_DevicePermissionProxy::isCamPermissionGranted() ||
        devices.camNames().isEmpty()) {
        return std::nullopt;
    }
    // Any setting other than QUALITY_HIGH, including one not yet set to a known tier, starts the
    // camera at QUALITY_NORMAL.
    return me->qualitySetting == AppConst::QUALITY_HIGH ? AppConst::QUALITY_HIGH
                                                        : AppConst::QUALITY_NORMAL;
}

bool AudRole::mayApplyMicSetting(Aud_DeviceProxy&) {
    return Aud_DevicePermissionProxy::isMicPermissionGranted();
}

int AudRole::requestedCameraIndex(const QVariantMap& body, const Aud_DeviceProxy& devices) {
    // A body without an index means the camera in use: with camIndex at 1 and no cam_index, the
    // result is 1.
    const QVariant index = body.value(QStringLiteral("cam_index"));
    return shared::RecordFields::isAbsent(index) ? devices.vo.camIndex : shared::RecordFields::toInteger(index);
}

QVariantMap AudRole::changedCameraAnswer(Aud_DeviceProxy& devices, const Aud_ClientsProxy&,
                                         int index) {
    // The flag is read before it is cleared, so the first answer after it was set says true and
    // the following ones say false. Calling this function just to look at the answer would use up
    // that first change.
    const bool first = devices.vo.camChangeFirst;
    devices.vo.camChangeFirst = false;
    return {{QStringLiteral("cam"), QVariant::fromValue(devices.cam())},
            {QStringLiteral("is_first_change"), first},
            {QStringLiteral("cam_index"), index}};
}

room::CameraInfoTarget AudRole::cameraInfoTarget(const QString& trigger, const Aud_ClientVO& me) {
    // Both conditions must hold: the request must be the one for the sub video and the viewer must
    // be in two-shot. The sub video's request in another chat mode is ignored, and so is any other
    // trigger during two-shot.
    const bool sub = trigger == AppConst::VIEW_REQUEST_CAMERA_INFO_SUB;
    return sub && isTwoShot(me.chatMode) ? room::CameraInfoTarget::StoreAndSendOwn
                                         : room::CameraInfoTarget::Ignore;
}

QString AudRole::defaultRotateNotification(int chatMode) {
    return isTwoShot(chatMode) ? AppConst::CONTROLLER_SET_ROTATE_SUB : QString();
}

std::optional<QVariantMap> AudRole::dialogInfo(const Aud_ClientsProxy& clients) {
    const auto me = clients.getMyClient();
    const auto performer =
        clients.getClient(QStringLiteral("memberType"), AppConst::MEMBER_TYPE_PUBLISHER);
    // Before the room has sent the viewer's own record there is no tier to show or change: a
    // change is announced to the room, which is not connected yet.
    if (!me || !performer || me->roomUserHash.isEmpty()) return std::nullopt;
    // Both records are present here, so the tiers can be read directly. The second key is spelled
    // parter_quality, and whoever reads the map must use that same spelling.
    return QVariantMap{{QStringLiteral("my_quality"), me->qualitySetting},
                       {QStringLiteral("parter_quality"), performer->qualitySetting}};
}
