/*
 * Runs one streaming connection for a room run and translates between it and the application's
 * notifications. Server calls arrive by name in a callback table filled at construction; each
 * handler checks the record it gets and sends the matching notification. Outgoing calls all pass
 * through guardedCall, which asks the join gate whether to send, hold back or fail. The
 * connection, streams and timer live in a record owned by the subclass, while the lost flag and
 * the join state live here, so connecting and disconnecting must update both sides together.
 * Streams are built on the connection and are dropped before it.
 */
#include "room/model/RoomRtmpProxy.h"

#include "platform/runtime/RuntimeServices.h"
#include "platform/runtime/TimerFactory.h"
#include "room/constant/RoomAppConst.h"
#include "room/model/RoomConnectionStatus.h"
#include "room/model/RoomRecordProxy.h"
#include "room/model/RoomSoProxy.h"
#include "shared/model/WireRecord.h"
#include "room/model/vo/RoomClientVO.h"

namespace room {

namespace {

using C = RoomAppConst;

// The same value has two spellings: kRoomUserHash is the field looked up in the own member record,
// kWireRoomUserHash the key in the server's records. The plain hash is spelled alike on both
// sides.
const QString kHash = QStringLiteral("hash");
const QString kRoomUserHash = QStringLiteral("roomUserHash");
const QString kWireRoomUserHash = QStringLiteral("room_user_hash");

// Callback names of both roles that the client offers and leaves without effect.
const QStringList& ignoredByBoth() {
    static const QStringList names{"getAnswerMulti",
                                   "getAnswerTwoshot",
                                   "getCameraInfoPublisher",
                                   "getLuckPoint",
                                   "getRequestMulti",
                                   "getRequestTwoshot",
                                   "getStartPreview",
                                   "getTodayTopic",
                                   "responseAdminAlertComment",
                                   "responseAdminComment",
                                   "responseAnswerMulti",
                                   "responseAnswerTwoshot",
                                   "responseCameraInfoPublisher",
                                   "responseCutPublisher",
                                   "responseEndMultiVoice",
                                   "responseEndPreview",
                                   "responseMulti",
                                   "responseMultiVoice",
                                   "responsePeep",
                                   "responsePremiumTwoshot",
                                   "responsePrivateComment",
                                   "responsePublicComment",
                                   "responseStartPreview",
                                   "responseTodayTopic",
                                   "responseTwoshot"};
    return names;
}

}  // namespace

// The record is a member of the subclass and is not yet constructed here, so this body may only
// bind the reference. The registered handlers read it later, when the server calls.
RoomRtmpProxy::RoomRtmpProxy(const QString& name, Role role, RoomRtmpVO& record)
    : Proxy(name), role_(std::move(role)), record_(record) {
    // Runs before the subclass constructor body, so a role that registers one of these names again
    // replaces the shared handler.
    registerSharedCallbacks();
}

// By now the subclass's members, the record among them, are already destroyed, so nothing here may
// go through record_.
RoomRtmpProxy::~RoomRtmpProxy() = default;

void RoomRtmpProxy::registerSharedCallbacks() {
    // Goes first, so that a real handler registered under one of these names afterwards wins over
    // the empty one.
    ignore(ignoredByBoth());
    // The server's close is heard whatever it carries: nothing, null or a record.
    calls_.add(QStringLiteral("close"),
               [this](const QVariantList&) { sendNotification(C::MODEL_CLOSE_CALLED); });

    // With Body::None the success notification is sent without data; a failed answer still carries
    // the whole record, so receivers can read the cause.
    answer("responseOnlineClient", C::MODEL_FAILED_REQUEST_ONLINE_CLIENT,
           C::MODEL_SUCCESS_REQUEST_ONLINE_CLIENT, Body::None);
    answer("responseFunctionalActivity", C::MODEL_FAILED_REQUEST_FUNCTIONAL_ACTIVITY,
           C::MODEL_SUCCESS_REQUEST_FUNCTIONAL_ACTIVITY, Body::None);
    answer("responseNGWord", C::MODEL_FAILED_REQUEST_NG_WORD, C::MODEL_SUCCESS_REQUEST_NG_WORD,
           Body::None);
    answer("responseAddClient", C::MODEL_FAILED_REQUEST_ADD_CLIENT,
           C::MODEL_SUCCESS_REQUEST_ADD_CLIENT, Body::None);
    // Needs its own handler because a success counts only when it concerns the own member, a test
    // that answer() does not make.
    on("responsePublishKey", [this](const QVariantMap& a) { onPublishKeyAnswer(a); });
    // Body::Answer hands the record on, as receivers need its contents and not just the fact of
    // success.
    answer("responsePlayKey", C::MODEL_FAILED_REQUEST_PLAY_KEY, C::MODEL_SUCCESS_REQUEST_PLAY_KEY,
           Body::Answer);
    answer("responseEndChat", C::MODEL_FAILED_REQUEST_END_CHAT, C::MODEL_SUCCESS_REQUEST_END_CHAT,
           Body::None);
    answer("responseDelClient", C::MODEL_FAILED_REQUEST_DEL_CLIENT,
           C::MODEL_SUCCESS_REQUEST_DEL_CLIENT, Body::None);
    answer("responseOfflineClient", C::MODEL_FAILED_REQUEST_OFFLINE_CLIENT,
           C::MODEL_SUCCESS_REQUEST_OFFLINE_CLIENT, Body::None);
    answer("responseCameraInfo", C::MODEL_FAILED_REQUEST_CAMERA_INFO,
           C::MODEL_SUCCESS_REQUEST_CAMERA_INFO, Body::Answer);
    answer("responseStatusMic", C::MODEL_FAILED_REQUEST_STATUS_MIC,
           C::MODEL_SUCCESS_REQUEST_STATUS_MIC, Body::Answer);

    // Wrapped under "data", unlike the pushes below, whose record is itself the notification body.
    // Receivers depend on this difference.
    on("getFunctionalActivity", [this](const QVariantMap& p) {
        sendNotification(C::MODEL_GET_FUNCTIONAL_ACTIVITY, {{QStringLiteral("data"), p}});
    });
    push("getNGWord", C::MODEL_GET_NG_WORD);
    on("getAddClient", [this](const QVariantMap& p) { onAddClient(p); });
    push("getPublishKey", C::MODEL_GET_PUBLISH_KEY);
    on("getPlayKey", [this](const QVariantMap& p) { onPlayKey(p); });
    push("getMemberPoint", C::MODEL_GET_MEMBER_POINT);
    push("getTimerEventNotify", C::MODEL_GET_TIMER_EVENT_NOTIFY);
    push("getRequestChangeImageQuality", C::MODEL_GET_CHANGE_MY_IMAGE_QUALITY);
    push("getSystemComment", C::MODEL_GET_SYSTEM_COMMENT);
}

void RoomRtmpProxy::on(const QString& callback, std::function<void(const QVariantMap&)> handler) {
    // A call whose argument is no record (missing, or of another type) is dropped.
    calls_.add(callback, [handler = std::move(handler)](const QVariantList& args) {
        // The optional is tested before the handler runs, so handlers can rely on having a record,
        // though not on any particular key in it.
        if (const auto record = shared::WireRecord::recordOf(args)) handler(*record);
    });
}

// Turns one server answer into one of two notifications. Body::Nothing matches neither success
// branch, so such a callback speaks only when it fails.
void RoomRtmpProxy::answer(const QString& callback, const QString& failed, const QString& succeeded,
                           Body success) {
    // The names are captured by value because the handler outlives this call.
    on(callback, [this, failed, succeeded, success](const QVariantMap& a) {
        if (shared::WireRecord::isFailed(a)) {
            sendNotification(failed, a);
        } else if (success == Body::Answer) {
            sendNotification(succeeded, a);
        } else if (success == Body::None) {
            sendNotification(succeeded);
        }
    });
}

void RoomRtmpProxy::push(const QString& callback, const QString& notification) {
    on(callback, [this, notification](const QVariantMap& p) { sendNotification(notification, p); });
}

void RoomRtmpProxy::ignore(const QStringList& callbacks) {
    for (const QString& name : callbacks) calls_.add(name, [](const QVariantList&) {});
}

// The field is named as in the member record, not as on the wire. The shared pointer is held in a
// local so the record stays alive during the comparison.
bool RoomRtmpProxy::isOwn(const QString& field, const QVariant& value) const {
    const auto me = myClient();
    return shared::WireRecord::isOwn(me.get(), field, value);
}

// Sorts a newcomer into own member, partner or neither. The own hash is tested first, so the own
// record is never reported as a partner; a record of any other member type is dropped.
void RoomRtmpProxy::onAddClient(const QVariantMap& push) {
    if (isOwn(kHash, push.value(kHash))) {
        // Opens the gate before the notification, so a receiver may make member calls at once. In
        // the reverse order a requestPlayKey made by that receiver would be held back and lost.
        ownRecordArrived();
        sendNotification(C::MODEL_GET_ADD_MY_CLIENT, push);
    } else if (shared::WireRecord::equalsNumber(push.value(QStringLiteral("member_type")),
                                            role_.partnerMemberType)) {
        sendNotification(C::MODEL_GET_ADD_CLIENT, push);
    }
}

// A failure is reported without an ownership test, while a success for another member's hash is
// dropped without a notification.
void RoomRtmpProxy::onPublishKeyAnswer(const QVariantMap& answer) {
    if (shared::WireRecord::isFailed(answer)) {
        sendNotification(C::MODEL_FAILED_REQUEST_PUBLISH_KEY, answer);
    } else if (isOwn(kRoomUserHash, answer.value(kWireRoomUserHash))) {
        sendNotification(C::MODEL_SUCCESS_REQUEST_PUBLISH_KEY, answer);
    }
}

// The own key is filtered out here, so routePlayKey can assume that the push concerns someone
// else.
void RoomRtmpProxy::onPlayKey(const QVariantMap& push) {
    if (isOwn(kRoomUserHash, push.value(kWireRoomUserHash))) return;
    routePlayKey(push);
}

// All three conditions are needed: a connection object exists, it reports itself connected, and no
// failure status has come since connectServer.
bool RoomRtmpProxy::connected() const {
    const auto& nc = record().nc;
    return nc && nc->connected() && !lost_;
}

// Whatever belonged to an earlier connection goes quietly first, so that it cannot speak for
// this one, and the channel opens anew on the new connection. The keep-alive of the earlier
// one too: a tick while the new connection is still being made would raise a network error.
void RoomRtmpProxy::connectServer(const QString& address, const QVariantMap& connectRecord) {
    // These three steps work on the old connection and must come before the reset below, which
    // replaces it.
    stopUpdateTimer();
    closeChannel();
    disposeStreams();
    auto& nc = record().nc;
    // A flag left over from an earlier failure would keep connected() false on the new connection
    // as well.
    lost_ = false;
    // A join on the old connection does not count here; member calls wait until the own record
    // arrives again.
    join_.connecting();
    nc.reset(new rtmp::NetConnection);
    rtmp::NetConnection* connection = nc.get();
    // The table is handed over by address, so it has to stay in place for as long as the
    // connection may call into it. Both it and the status handler are set before connect(), so no
    // early call or status is missed.
    connection->setClient(&calls_);
    // Asynchronous errors (a server call of a name the client does not offer among them) are
    // ignored, so only the status events are heard.
    QObject::connect(connection, &rtmp::NetConnection::netStatus, connection,
                     [this, connection](const QVariantMap& info) { onStatus(connection, info); });
    connection->connect(address, {connectRecord});
}

// The channel is found through the core by the role's name for it; without a core or a registered
// channel there is nothing to close.
void RoomRtmpProxy::closeChannel() {
    mvc::Facade* core = facade();
    if (auto so = core ? core->retrieveProxy<RoomSoProxy>(role_.soProxyName) : nullptr) {
        so->disconnectSo();
    }
}

void RoomRtmpProxy::onStatus(rtmp::NetConnection* from, const QVariantMap& info) {
    // A status from a connection that has since been replaced or dropped must not mark the current
    // one as lost.
    if (record().nc.get() != from) return;
    const QString code = info.value(QStringLiteral("code")).toString();
    // Codes that map to neither Connected nor Failed raise nothing and leave the state as it is.
    const RoomConnectionStatus::Outcome outcome = RoomConnectionStatus::of(code);
    if (outcome.kind == RoomConnectionStatus::Kind::Connected) {
        sendNotification(C::MODEL_SUCCESS_CONNECT_SERVER);
    } else if (outcome.kind == RoomConnectionStatus::Kind::Failed) {
        // Set before the notification, so receivers that ask connected() while handling it already
        // get false.
        lost_ = true;
        // "reason" holds the server's status text and "code" the value it was mapped to.
        sendNotification(C::MODEL_FAILED_CONNECT_SERVER, {{QStringLiteral("reason"), code},
                                                          {QStringLiteral("code"), outcome.code}});
    }
}

// Resets the lost flag and the join along with the connection, so the next connectServer starts
// from a clean state.
void RoomRtmpProxy::disconnectServer() {
    lost_ = false;
    join_.disconnected();
    record().nc.reset();
}

void RoomRtmpProxy::ownRecordArrived() {
    join_.ownRecordArrived();
}

// Uses the same notification as a failed connect, but "reason" is the role's number here and not a
// status text, so receivers must cope with both types.
void RoomRtmpProxy::raiseNetworkError() {
    sendNotification(C::MODEL_FAILED_CONNECT_SERVER,
                     {{QStringLiteral("reason"), role_.networkErrorReason},
                      {QStringLiteral("code"), QString("")}});
}

// Before the join, requestPlayKey is dropped silently even with the connection down, while
// requestEndChat is sent when connected and raises a network error when not. After the join, both
// are sent or fail by the connection alone.
void RoomRtmpProxy::guardedCall(const QString& name, const QVariantMap& body) {
    switch (join_.verdict(name, connected())) {
        case RoomJoinGate::Verdict::Send:
            // Send is returned only when connected() was true, which guarantees that nc is set.
            record().nc->call(name, {body});
            return;
        case RoomJoinGate::Verdict::KeepBack:
            return;
        case RoomJoinGate::Verdict::Fail:
            raiseNetworkError();
            return;
    }
}

void RoomRtmpProxy::requestOnlineClient(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestOnlineClient"), body);
}
void RoomRtmpProxy::requestFunctionalActivity(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestFunctionalActivity"), body);
}
void RoomRtmpProxy::requestNgWord(const QVariantMap& body) {
    // The remote name is spelled with a capital NG, and the gate compares names exactly; another
    // spelling would be held back until the join.
    guardedCall(QStringLiteral("requestNGWord"), body);
}
void RoomRtmpProxy::requestAddClient(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestAddClient"), body);
}
void RoomRtmpProxy::requestPublishKey(const QVariantMap& body) {
    // The gate does not list this name, nor those of the play key, camera info and microphone
    // status calls, so they are held back until the own record has arrived.
    guardedCall(QStringLiteral("requestPublishKey"), body);
}
void RoomRtmpProxy::requestPlayKey(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestPlayKey"), body);
}
void RoomRtmpProxy::requestEndChat(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestEndChat"), body);
}
void RoomRtmpProxy::requestDelClient(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestDelClient"), body);
}
void RoomRtmpProxy::requestOfflineClient(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestOfflineClient"), body);
}
void RoomRtmpProxy::requestCameraInfo(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestCameraInfo"), body);
}
void RoomRtmpProxy::requestStatusMic(const QVariantMap& body) {
    guardedCall(QStringLiteral("requestStatusMic"), body);
}

// The connection is tested before the field, so after a loss even an existing stream is no longer
// handed out, though it stays in the record until disposed.
rtmp::NetStream* RoomRtmpProxy::streamIn(RoomRtmpVO::Stream& field, bool played) {
    if (!connected()) return nullptr;
    if (!field) {
        field.reset(new rtmp::NetStream(record().nc.get()));
        // The listener is added only when the stream is created, so repeated calls do not make one
        // status arrive several times.
        if (played) {
            rtmp::NetStream* stream = field.get();
            QObject::connect(stream, &rtmp::NetStream::netStatus, stream,
                             [this](const QVariantMap& info) {
                                 onPlayStatus(info.value(QStringLiteral("code")).toString());
                             });
        }
    }
    return field.get();
}

rtmp::NetStream* RoomRtmpProxy::publishNs() {
    // The role's member pointer picks the field; it defaults to null, so a role must set both
    // pointers before any stream is used.
    return streamIn(record().*role_.publishField, false);
}

rtmp::NetStream* RoomRtmpProxy::playNs() {
    return streamIn(record().*role_.playField, true);
}

void RoomRtmpProxy::startPublish(const QString& key) {
    rtmp::NetStream* stream = publishNs();
    if (!stream) return;
    stream->publish(key, QStringLiteral("live"));
    // Sent as soon as publish() has been called, without waiting for a server status. When not
    // connected, neither the call nor the notification happens.
    sendNotification(C::MODEL_PUBLISHED);
}

void RoomRtmpProxy::attachCamera(rtmp::MediaSource* camera) {
    if (rtmp::NetStream* stream = publishNs()) stream->attachCamera(camera);
}

void RoomRtmpProxy::attachMic(rtmp::MediaSource* microphone) {
    if (rtmp::NetStream* stream = publishNs()) stream->attachAudio(microphone);
}

void RoomRtmpProxy::startPlay(const QString& key) {
    if (rtmp::NetStream* stream = playNs()) stream->play(key);
}

// The stream object stays, so the next play runs on it and whoever shows it keeps showing it.
void RoomRtmpProxy::stopPlay() {
    // While not connected, playNs() returns null and nothing is closed here.
    if (rtmp::NetStream* stream = playNs()) stream->close();
}

void RoomRtmpProxy::dispose(RoomRtmpVO::Stream& field) {
    field.reset();
}

void RoomRtmpProxy::disposePublishNs() {
    dispose(record().*role_.publishField);
}

void RoomRtmpProxy::disposePlayNs() {
    dispose(record().*role_.playField);
}

void RoomRtmpProxy::startUpdateTimer() {
    // Checked before the timer is made, so a start without a connection reports one error and
    // leaves no timer behind.
    if (!connected()) {
        raiseNetworkError();
        return;
    }
    auto& timer = record().updateTimer;
    // A second start keeps the running timer and its current interval.
    if (timer) return;
    timer = runtime::RuntimeServices::timers().createTimer();
    timer->setRepeating(true);
    timer->setOnFired([this] { keepAlive(); });
    timer->start(C::TIME_UPDATE_CLIENT);
}

// Goes through the gate like any other call, so each tick on a lost connection raises a network
// error until the timer is stopped.
void RoomRtmpProxy::keepAlive() {
    guardedCall(role_.keepAliveCall, QVariantMap());
}

void RoomRtmpProxy::stopUpdateTimer() {
    auto& timer = record().updateTimer;
    if (!timer) return;
    timer->stop();
    // Dropping the timer, and not just stopping it, is what lets startUpdateTimer create a new
    // one.
    timer.reset();
}

void RoomRtmpProxy::disposeStreams() {
    disposePublishNs();
    disposePlayNs();
}

// Removal comes last because it may release the final outside reference to this proxy. The drop
// step is empty, as the streams and connection are already gone.
void RoomRtmpProxy::dealloc() {
    disposeStreams();
    disconnectServer();
    deallocProxy(*this, [] {});
}

void RoomRtmpProxy::stopTimersQuietly() {
    stopUpdateTimer();
}

// Drops the streams ahead of the connection they were built on. Unlike dealloc, it leaves the
// proxy registered in its core.
void RoomRtmpProxy::releaseQuietly() {
    disposeStreams();
    disconnectServer();
}

}  // namespace room
