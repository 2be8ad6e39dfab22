/*
 * Connects the viewer's side of the room to the streaming server. The constructor fills the base's
 * tables: which server calls to ignore, which answer a request, and which are passed on as
 * notifications. Requests go out through the base's guardedCall, and their answers come back
 * through those tables. The voice of another member has its own stream in vo_, next to the streams
 * the base handles. An incoming play key is sorted by routePlayKey, which needs the member list of
 * Aud_ClientsProxy to tell the performer from the rest.
 */
#include "aud/model/Aud_RtmpProxy.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_SoProxy.h"
#include "shared/model/vo/RecordFields.h"

namespace {

using C = Aud_AppConst;

// The key as the server spells it; member records call the same value roomUserHash.
const QString kRoomUserHash = QStringLiteral("room_user_hash");

// The fields are filled by position, so the order of the two stream pointers counts: the viewer's
// own published stream comes first, the performer's played stream second. They are pointers to
// members, so they name a field and not yet a stream.
room::RoomRtmpProxy::Role audienceRole() {
    return {QStringLiteral("requestAudienceUpdate"), C::REASON_NETWORK_ERROR_AUDIENCE,
            C::MEMBER_TYPE_PUBLISHER, &room::RoomRtmpVO::audienceNs,
            &room::RoomRtmpVO::publisherNs, Aud_SoProxy::NAME};
}

}  // namespace

Aud_RtmpProxy::Aud_RtmpProxy() : RoomRtmpProxy(NAME, audienceRole(), vo_) {
    // The publisher's active names, offered so that a server speaking to both roles alike
    // breaks nothing here.
    ignore({"getAdminAlertComment", "getOnlineComment", "getPerformerPoint", "getPresent",
            "getStartWait", "responseAnswerChangeImageQuality", "responseOnlineComment",
            "responsePublisherUpdate", "responseStartWait"});
    // Read each entry as server call, notification on failure, notification on success, then the
    // kind of body.
    answer("responseStartChat", C::MODEL_FAILED_REQUEST_START_CHAT,
           C::MODEL_SUCCESS_REQUEST_START_CHAT, Body::None);
    // No success notification is named here, unlike the other answers.
    answer("responseAudienceUpdate", C::MODEL_FAILED_REQUEST_AUDIENCE_UPDATE, {}, Body::Nothing);
    answer("responseStatusCamera", C::MODEL_FAILED_REQUEST_STATUS_CAMERA,
           C::MODEL_SUCCESS_REQUEST_STATUS_CAMERA, Body::Answer);
    answer("responseChangeImageQuality", C::MODEL_FAILED_REQUEST_CHANGE_IMAGE_QUALITY,
           C::MODEL_SUCCESS_REQUEST_CHANGE_IMAGE_QUALITY, Body::Answer);
    answer("responsePointInfo", C::MODEL_FAILED_REQUEST_POINT_INFO,
           C::MODEL_SUCCESS_REQUEST_POINT_INFO, Body::None);
    answer("responseSendPresent", C::MODEL_FAILED_REQUEST_SEND_PRESENT,
           C::MODEL_SUCCESS_REQUEST_SEND_PRESENT, Body::None);
    push("getStartChat", C::MODEL_GET_START_CHAT);
    push("getChangeImageQuality", C::MODEL_GET_CHANGE_IMAGE_QUALITY);
    push("getPointInfo", C::MODEL_GET_POINT_INFO);
    // Passes on the hash alone, not the rest of the push. If the server left it out, the
    // notification still goes out, with an invalid QVariant under the key.
    on("getMultiVoiceInfo", [this](const QVariantMap& p) {
        sendNotification(C::MODEL_REQUEST_VOICE_PLAY_KEY,
                         {{kRoomUserHash, p.value(kRoomUserHash)}});
    });
}

void Aud_RtmpProxy::requestStartChat(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestStartChat"), body);
}
void Aud_RtmpProxy::requestStatusCamera(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestStatusCamera"), body);
}
void Aud_RtmpProxy::requestChangeImageQuality(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestChangeImageQuality"), body);
}
void Aud_RtmpProxy::requestPointInfo(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestPointInfo"), body);
}
void Aud_RtmpProxy::requestSendPresent(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestSendPresent"), body);
}

// The result can be null, so test it before use, as startPlayVoice does.
rtmp::NetStream* Aud_RtmpProxy::voiceNs() {
    return streamIn(vo_.voiceAudienceNs, false);
}

// Without a voice stream the key is dropped; it is not kept for a later try.
void Aud_RtmpProxy::startPlayVoice(const QString& key) {
    if (rtmp::NetStream* stream = voiceNs()) stream->play(key);
}

void Aud_RtmpProxy::disposePlayAudienceVoice() {
    dispose(vo_.voiceAudienceNs);
}

// The voice stream is a field of Aud_RtmpVO that the base's record type does not have, so it has
// to be disposed of here before the base handles its own streams.
void Aud_RtmpProxy::disposeStreams() {
    disposePlayAudienceVoice();
    RoomRtmpProxy::disposeStreams();
}

std::shared_ptr<const room::RoomClientVO> Aud_RtmpProxy::myClient() const {
    // Null when there is no facade or no clients proxy to ask; callers must expect a missing
    // record.
    const auto clients =
        facade() ? facade()->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME) : nullptr;
    return clients ? clients->getMyClient() : nullptr;
}

// The performer's key is the session's played stream; any other member's is a voice.
void Aud_RtmpProxy::routePlayKey(const QVariantMap& push) {
    const auto clients =
        facade() ? facade()->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME) : nullptr;
    const auto performer =
        clients ? clients->getClient(QStringLiteral("memberType"), C::MEMBER_TYPE_PUBLISHER)
                : nullptr;
    // With no performer in the member list the key cannot be attributed, so it is dropped rather
    // than played as a voice.
    if (!performer) return;
    // With a performer whose roomUserHash is "a1", a push carrying room_user_hash "a1" goes on
    // whole as MODEL_GET_PLAY_KEY, while one carrying "b2" has its key played on the voice stream.
    if (shared::RecordFields::fieldEquals(shared::RecordFields::of(std::as_const(*performer)),
                                        QStringLiteral("roomUserHash"),
                                        push.value(kRoomUserHash))) {
        sendNotification(C::MODEL_GET_PLAY_KEY, push);
        return;
    }
    startPlayVoice(shared::RecordFields::toText(push.value(QStringLiteral("key"))));
}
