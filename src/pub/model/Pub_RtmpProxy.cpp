/*
 * Fits the shared streaming client to the publisher's side. The constructor registers the server's
 * replies and pushes by name, and each then leaves as a notification or goes through a handler
 * below. Requests go out through guardedCall and return nothing; their outcome arrives later as
 * one of the registered replies. The own member is looked up in the member list at each use
 * instead of being kept here.
 */
#include "pub/model/Pub_RtmpProxy.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_SoProxy.h"
#include "shared/model/WireRecord.h"

namespace {

using C = Pub_AppConst;

// The fields are positional. The own stream slot comes before the partner's: swapping the two
// member pointers would mix up the published stream and the played one.
room::RoomRtmpProxy::Role publisherRole() {
    return {QStringLiteral("requestPublisherUpdate"), C::REASON_NETWORK_ERROR_PUBLISHER,
            C::MEMBER_TYPE_AUDIENCE, &room::RoomRtmpVO::publisherNs, &room::RoomRtmpVO::audienceNs,
            Pub_SoProxy::NAME};
}

}  // namespace

// The base class is built before vo_, so its constructor may keep a reference to vo_ but must not
// read or write it yet.
Pub_RtmpProxy::Pub_RtmpProxy() : RoomRtmpProxy(NAME, publisherRole(), vo_) {
    // The audience's active names, offered so that a server speaking to both roles alike
    // breaks nothing here.
    ignore({"getChangeImageQuality", "getPointInfo", "getStartChat", "responseAudienceUpdate",
            "responseChangeImageQuality", "responsePointInfo", "responseSendPresent",
            "responseStartChat", "responseStatusCamera"});
    // The failure note is given before the success note in these calls.
    answer("responseStartWait", C::MODEL_FAILED_REQUEST_START_WAIT,
           C::MODEL_SUCCESS_REQUEST_START_WAIT, Body::None);
    // No success note is named for this reply, unlike the two around it.
    answer("responsePublisherUpdate", C::MODEL_FAILED_REQUEST_PUBLISHER_UPDATE, {}, Body::Nothing);
    answer("responseOnlineComment", C::MODEL_FAILED_REQUEST_ONLINE_COMMENT,
           C::MODEL_SUCCESS_REQUEST_ONLINE_COMMENT, Body::Answer);
    // Has a handler of its own because a refusal goes out as a failed connection, not as a failure
    // note for this request.
    on("responseAnswerChangeImageQuality",
       [this](const QVariantMap& a) { onAnswerChangeImageQuality(a); });
    // Not registered with push like the ones below, since repeats must be dropped.
    on("getStartWait", [this](const QVariantMap& p) { onStartWait(p); });
    push("getPerformerPoint", C::MODEL_GET_PERFORMER_POINT);
    push("getOnlineComment", C::MODEL_GET_ONLINE_COMMENT);
    push("getAdminAlertComment", C::MODEL_GET_ADMIN_ALERT_COMMENT);
    push("getPresent", C::MODEL_GET_PRESENT);
}

void Pub_RtmpProxy::requestStartWait(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestStartWait"), body);
}

void Pub_RtmpProxy::requestOnlineComment(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestOnlineComment"), body);
}

void Pub_RtmpProxy::requestAnswerChangeImageQuality(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestAnswerChangeImageQuality"), body);
}

// Null when there is no facade, no member list or no own record yet, so callers must test the
// result.
std::shared_ptr<const room::RoomClientVO> Pub_RtmpProxy::myClient() const {
    const auto clients =
        facade() ? facade()->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME) : nullptr;
    return clients ? clients->getMyClient() : nullptr;
}

// The start-play command decides whether the member is one to play.
void Pub_RtmpProxy::routePlayKey(const QVariantMap& push) {
    sendNotification(C::MODEL_GET_PLAY_KEY, push);
}

// Turns two play-status codes into notes, stream started and stream not found; any other code is
// ignored here.
void Pub_RtmpProxy::onPlayStatus(const QString& code) {
    if (code == QLatin1String("NetStream.Play.Start")) {
        sendNotification(C::MODEL_GET_PLAY_STREAM);
    } else if (code == QLatin1String("NetStream.Play.StreamNotFound")) {
        sendNotification(C::MODEL_LOST_PLAY_STREAM);
    }
}

// Only the first start-wait of the run counts; a repeated join brings more of them.
void Pub_RtmpProxy::onStartWait(const QVariantMap& push) {
    if (vo_.isStarted) return;
    // Set before the note is sent, so a start-wait arriving while that note is being handled is
    // dropped as well.
    vo_.isStarted = true;
    sendNotification(C::MODEL_GET_START_WAIT, push);
}

// A refused quality answer ends the publisher's session as a connection failure.
void Pub_RtmpProxy::onAnswerChangeImageQuality(const QVariantMap& answer) {
    if (shared::WireRecord::isFailed(answer)) {
        sendNotification(C::MODEL_FAILED_CONNECT_SERVER,
                         {{QStringLiteral("reason"), answer.value(QStringLiteral("reason"))},
                          {QStringLiteral("code"), QString("")}});
    } else {
        sendNotification(C::MODEL_SUCCESS_REQUEST_ANSWER_CHANGE_IMAGE_QUALITY, answer);
    }
}
