#include "app/model/RtmpProxy.h"

#include <QTimer>

#include "app/constant/AppConst.h"
#include "app/constant/MsgConst.h"
#include "app/constant/UserListBody.h"
#include "app/model/AccountVoProxy.h"
#include "app/model/DeviceProxy.h"
#include "app/model/LocalSharedProxy.h"
#include "app/model/XMLDataProxy.h"
#include "app/util/ReleaseStep.h"
#include "mvc/Facade.h"
#include "platform/media/Camera.h"
#include "platform/media/Microphone.h"
#include "shared/model/StreamSources.h"
#include "shared/model/WireRecord.h"
#include "shared/model/vo/RecordFields.h"

#include <optional>

using shared::RecordFields;
using shared::WireRecord;

namespace {

using C = AppConst;

const QString kResult = QStringLiteral("result");
const QString kReason = QStringLiteral("reason");
const QString kMessage = QStringLiteral("message");
const QString kTitle = QStringLiteral("title");
const QString kUsers = QStringLiteral("users");
const QString kClientHash = QStringLiteral("client_hash");
const QString kCallerClientHash = QStringLiteral("caller_client_hash");
const QString kRotation = QStringLiteral("rotation");

// The reason of a failed answer, as the text a dialog shows.
QString reasonOf(const QVariantMap& answer) {
    return shared::RecordFields::toText(answer.value(kReason));
}

// The answer itself, with its reason as the message to show.
QVariantMap answerWithMessage(const QVariantMap& answer) {
    QVariantMap body = answer;
    body.insert(kMessage, reasonOf(answer));
    return body;
}

std::function<QVariantMap(const QVariantMap&)> messageOnly() {
    return [](const QVariantMap& a) { return QVariantMap{{kMessage, reasonOf(a)}}; };
}

std::function<QVariantMap(const QVariantMap&)> titled(const QString& title) {
    return [title](const QVariantMap& a) {
        return QVariantMap{{kTitle, title}, {kMessage, reasonOf(a)}};
    };
}

// The answer a call stands for when none came in time, or what came cannot be used: a failure
// with a reason to show.
QVariantMap unusableAnswer() {
    return {{kResult, AppConst::RESULT_FAILED}, {kReason, MsgConst::MSG_CONNECT_ERROR}};
}

// The answer to a call: "request" in its name becomes "response".
QString answerNameOf(const QString& call) {
    return QStringLiteral("response") + call.mid(int(qstrlen("request")));
}

bool isNonEmptyText(const QVariant& value) {
    return value.typeId() == QMetaType::QString && !value.toString().isEmpty();
}

// A registration's success is saved as the account, over the stored one: it must name the
// registered user whole, or a blank would take the place of what the store holds.
bool carriesRegisteredUser(const QVariantMap& answer) {
    const QVariant sex = answer.value(QStringLiteral("sex"));
    return isNonEmptyText(answer.value(QStringLiteral("handle_name"))) &&
           isNonEmptyText(answer.value(kClientHash)) &&
           answer.value(QStringLiteral("comment")).typeId() == QMetaType::QString &&
           (WireRecord::equalsNumber(sex, AppConst::USER_MALE) ||
            WireRecord::equalsNumber(sex, AppConst::USER_FEMALE));
}

// The answers to the calls of a video chat: their waits end with the chat.
const QStringList& chatAnswers() {
    static const QStringList names{
        QStringLiteral("responseSendMessage"), QStringLiteral("responseCamOff"),
        QStringLiteral("responseCamOn"), QStringLiteral("responseChangeCameraRotation"),
        QStringLiteral("responseEndChat")};
    return names;
}

// One record per user the server listed; entries that are no record are left out.
QVariantList userRecords(const QVariant& users) {
    QVariantList records;
    for (const QVariant& user : users.toList()) {
        if (const auto record = shared::WireRecord::recordOf({user})) records.append(*record);
    }
    return records;
}

// A turn the camera can take: 0, 90, 180 or -90 degrees, as a number or its text.
std::optional<int> rotationOf(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) return std::nullopt;
    const double degrees = RecordFields::toReal(value);
    for (const int turn : {0, 90, 180, -90}) {
        if (degrees == turn) return turn;
    }
    return std::nullopt;
}

}  // namespace

RtmpProxy::RtmpProxy()
    : mvc::Proxy(NAME), deadlines_([this](const QString& name) { onAnswerExpired(name); }) {
    registerCallbacks();
}

RtmpProxy::~RtmpProxy() = default;

template <class P>
static std::shared_ptr<P> proxyIn(mvc::Facade* core) {
    return core ? core->retrieveProxy<P>(P::NAME) : nullptr;
}

std::shared_ptr<DeviceProxy> RtmpProxy::devices() const {
    return proxyIn<DeviceProxy>(facade());
}
std::shared_ptr<AccountVoProxy> RtmpProxy::account() const {
    return proxyIn<AccountVoProxy>(facade());
}
std::shared_ptr<LocalSharedProxy> RtmpProxy::store() const {
    return proxyIn<LocalSharedProxy>(facade());
}
std::shared_ptr<XMLDataProxy> RtmpProxy::connectInfo() const {
    return proxyIn<XMLDataProxy>(facade());
}

void RtmpProxy::registerCallbacks() {
    registerAnswers();
    registerAnnouncements();
}

void RtmpProxy::on(const QString& name, Handler handler, bool required) {
    calls_.add(name, [handler = std::move(handler), required](const QVariantList& args) {
        const auto record = shared::WireRecord::recordOf(args);
        if (record) {
            handler(*record);
        } else if (!required) {
            handler({});
        }
    });
}

// Only a result of 0 fails an answer, so an answer without a record, and so without a result,
// is a success with nothing in it.
void RtmpProxy::answer(const QString& name, AnswerRule rule) {
    answers_[name] = std::move(rule);
    on(
        name,
        [this, name](const QVariantMap& a) {
            if (!deadlines_.arrive(name)) return;
            const AnswerRule& taken = answers_[name];
            if (WireRecord::isFailed(a)) {
                fail(name, a);
            } else if (taken.success) {
                taken.success(a);
            }
        },
        false);
}

void RtmpProxy::fail(const QString& name, const QVariantMap& answer) {
    const AnswerRule& rule = answers_[name];
    if (rule.undo) rule.undo();
    sendNotification(rule.failed, rule.failure(answer));
}

void RtmpProxy::registerAnswers() {
    answer("responseAddClient",
           {C::MODEL_FAILED_REGISTER_USER, answerWithMessage, [this](const QVariantMap& a) {
                onRegistered("responseAddClient", C::MODEL_SUCCESS_REGISTER_USER, a);
            }});
    answer("responseRegisterOnline",
           {C::MODEL_FAILED_REQUEST_REGISTER_ONLINE,
            titled(MsgConst::TITLE_FAILED_REQUEST_REGISTER_ONLINE), [this](const QVariantMap& a) {
                onRegistered("responseRegisterOnline", C::MODEL_SUCCESS_REQUEST_REGISTER_ONLINE, a);
            }});
    answer("responseOnlineUsers", {C::MODEL_FAILED_REQUEST_ONLINE_USERS,
                                   titled(MsgConst::TITLE_FAILED_REQUEST_ONLINE_USERS),
                                   [this](const QVariantMap& a) { onOnlineUsers(a); }});
    answer("responseOffline",
           {C::MODEL_FAILED_REQUEST_OFFLINE, titled(MsgConst::TITLE_FAILED_REQUEST_OFFLINE),
            [this](const QVariantMap&) { sendNotification(C::MODEL_SUCCESS_REQUEST_OFFLINE); }});
    answer("responseSendReport",
           {C::MODEL_FAILED_REQUEST_SEND_REPORT, messageOnly(), [this](const QVariantMap&) {
                sendNotification(C::MODEL_SUCCESS_REQUEST_SEND_REPORT);
            }});
    // An invitation that failed, or whose answer never came, has ended: the user has no
    // calling popup to give it up with.
    answer("responseChatCall",
           {C::MODEL_FAILED_REQUEST_CHAT_CALL, messageOnly(),
            [this](const QVariantMap&) { sendNotification(C::MODEL_SUCCESS_REQUEST_CHAT_CALL); },
            [this] { agreement_.endInvitation(); }});
    answer("responseStopChatCall",
           {C::MODEL_FAILED_REQUEST_STOP_CHAT_CALL, messageOnly(), [this](const QVariantMap&) {
                sendNotification(C::MODEL_SUCCESS_REQUEST_STOP_CHAT_CALL);
            }});
    answer("responseAnswerChatCall",
           {C::MODEL_FAILED_REQUEST_ANSWER_CHAT_CALL, messageOnly(), {}, [this] {
                agreement_.endAcceptedCall();
            }});
    answer("responseSendMessage",
           {C::MODEL_FAILED_SEND_MESSAGE, answerWithMessage,
            [this](const QVariantMap& a) { sendNotification(C::MODEL_SUCCESS_SEND_MESSAGE, a); }});
    answer("responseCamOff", {C::MODEL_FAILED_REQUEST_CAM_OFF, answerWithMessage,
                              [this](const QVariantMap&) { detachCam(); }});
    answer("responseCamOn", {C::MODEL_FAILED_REQUEST_CAM_ON, answerWithMessage,
                             [this](const QVariantMap&) { onCamOn(); }});
    answer("responseChangeCameraRotation",
           {C::MODEL_FAILED_REQUEST_CHANGE_CAMERA_ROTATION, answerWithMessage,
            [this](const QVariantMap& a) { onChangeCameraRotation(a); }});
    // The user asked to leave: an end the server never answers ends the chat here all the
    // same, rather than keeping the devices on the stream.
    answer("responseEndChat",
           {C::MODEL_FAILED_REQUEST_END_CHAT,
            answerWithMessage,
            [this](const QVariantMap&) { sendNotification(C::MODEL_SUCCESS_REQUEST_END_CHAT); },
            {},
            [this] { sendNotification(C::MODEL_SUCCESS_REQUEST_END_CHAT); }});
}

void RtmpProxy::registerAnnouncements() {
    on("getChatCall", [this](const QVariantMap& a) { onChatCall(a); });
    on("getStopChatCall", [this](const QVariantMap& a) { onStopChatCall(a); }, false);
    on("getAnswerChatCall", [this](const QVariantMap& a) { onAnswerChatCall(a); });
    on("getStartChat", [this](const QVariantMap& a) { onStartChat(a); });
    on("getMessage", [this](const QVariantMap& a) {
        sendNotification(C::MODEL_GET_MESSAGE,
                         {{kMessage, shared::RecordFields::toText(a.value(QStringLiteral("msg")))}});
    });
    on("getPartnerCamOFF",
       [this](const QVariantMap&) { sendNotification(C::MODEL_GET_PARTNER_CAM_OFF); }, false);
    on("getPartnerCamOn",
       [this](const QVariantMap&) { sendNotification(C::MODEL_GET_PARTNER_CAM_ON); }, false);
    on("getChangeCameraRotation", [this](const QVariantMap& a) {
        sendNotification(C::MODEL_GET_PARTNER_CHANGE_CAMERA_ROTATION, a);
    });
    on("getEndChat",
       [this](const QVariantMap&) { sendNotification(C::MODEL_GET_PARTNER_END_CHAT); }, false);
    on("getAddClient", [this](const QVariantMap& a) { onAddClient(a); });
    on("getDelClient",
       [this](const QVariantMap& a) { sendNotification(C::MODEL_DELETE_ONLINE_CLIENT, a); });
}

// --- connection ---

bool RtmpProxy::connected() const {
    return vo.nc && vo.nc->connected();
}

void RtmpProxy::connectServer(const QString& address) {
    if (connected()) return;
    // An empty address would make a local connection that "succeeds" without any server.
    if (address.trimmed().isEmpty()) {
        sendNotification(C::MODEL_FAILED_CONNECT_SERVER);
        return;
    }
    // Streams belong to the connection they were made on.
    dropConnection();
    vo.nc.reset(new rtmp::NetConnection);
    rtmp::NetConnection* connection = vo.nc.get();
    connection->setClient(&calls_);
    // Security and asynchronous errors (a call of a name not offered) change nothing.
    QObject::connect(connection, &rtmp::NetConnection::netStatus, connection,
                     [this, connection](const QVariantMap& info) { onStatus(connection, info); });
    connecting_ = true;
    connection->connect(address, {QVariantMap{{QStringLiteral("passkey"), C::PASSKEY()}}});
    // A server that takes the socket and never completes the connect ends as a failed one.
    QTimer::singleShot(C::WAIT_TIMEOUT_MS(), connection,
                       [this, connection] { onConnectExpired(connection); });
}

void RtmpProxy::onConnectExpired(rtmp::NetConnection* connection) {
    if (vo.nc.get() != connection || !connecting_) return;
    dropConnection();
    sendNotification(C::MODEL_FAILED_CONNECT_SERVER);
}

// Streams, then the connection, released without a report; the waits for answers on it end.
void RtmpProxy::dropConnection() {
    connecting_ = false;
    deadlines_.clear();
    agreement_.clear();
    ReleaseStep::run([this] { vo.publishNetStream.reset(); });
    ReleaseStep::run([this] { vo.playNetStream.reset(); });
    ReleaseStep::run([this] { vo.nc.reset(); });
}

void RtmpProxy::onStatus(rtmp::NetConnection* from, const QVariantMap& info) {
    if (vo.nc.get() != from) return;
    const QString code = info.value(QStringLiteral("code")).toString();
    if (code == QLatin1String("NetConnection.Connect.Success")) {
        connecting_ = false;
        sendNotification(C::CONTROLLER_SUCCESS_CONNECT_SERVER);
    } else if (code == QLatin1String("NetConnection.Connect.Closed") ||
               code == QLatin1String("NetConnection.Connect.Failed") ||
               code == QLatin1String("NetConnection.Connect.Rejected")) {
        // Nothing answers on a lost connection: the screens lead the user on from here.
        connecting_ = false;
        deadlines_.clear();
        agreement_.clear();
        sendNotification(C::MODEL_FAILED_CONNECT_SERVER);
    }
}

void RtmpProxy::close() {
    dropConnection();
    sendNotification(C::MODEL_SUCCESS_DISCONNECT_SERVER);
}

void RtmpProxy::dealloc() {
    connecting_ = false;
    deadlines_.clear();
    agreement_.clear();
    ReleaseStep::run([this] { vo.playNetStream.reset(); });
    ReleaseStep::run([this] { vo.publishNetStream.reset(); });
    ReleaseStep::run([this] { vo.nc.reset(); });
}

void RtmpProxy::clearCallState() {
    vo.partnerClientHash = QStringLiteral("");
    vo.playKey = QStringLiteral("");
    vo.publishKey = QStringLiteral("");
    agreement_.clear();
    deadlines_.end(chatAnswers());
}

// --- calls ---

void RtmpProxy::call(const QString& name, const QVariantList& args) {
    if (!connected()) {
        sendNotification(C::MODEL_CONNECT_ERROR, {{kMessage, MsgConst::MSG_CONNECT_ERROR}});
        return;
    }
    vo.nc->call(name, args);
    const QString answer = answerNameOf(name);
    if (answers_.count(answer)) deadlines_.expect(answer, C::WAIT_TIMEOUT_MS());
}

void RtmpProxy::onAnswerExpired(const QString& name) {
    const auto rule = answers_.find(name);
    if (rule == answers_.end()) return;
    if (rule->second.unanswered) {
        rule->second.unanswered();
    } else {
        fail(name, unusableAnswer());
    }
}

void RtmpProxy::requestAddClient(const QVariantMap& r) { call("requestAddClient", {r}); }
void RtmpProxy::requestRegisterOnline(const QVariantMap& r) { call("requestRegisterOnline", {r}); }
void RtmpProxy::requestOnlineUsers(const QVariantMap& r) { call("requestOnlineUsers", {r}); }
void RtmpProxy::requestOffline(const QVariantMap& r) { call("requestOffline", {r}); }
void RtmpProxy::requestSendReport(const QVariantMap& r) { call("requestSendReport", {r}); }
void RtmpProxy::requestChatCall(const QVariantMap& r) {
    agreement_.invite(RecordFields::toText(r.value(QStringLiteral("answer_client_hash"))));
    call("requestChatCall", {r});
}
void RtmpProxy::requestStopChatCall(const QVariantMap& r) {
    agreement_.endInvitation();
    call("requestStopChatCall", {r});
}
// Accepting a call is what lets the start of that caller's chat in.
void RtmpProxy::requestAnswerChatCall(const QVariantMap& r) {
    const QString caller = RecordFields::toText(r.value(kCallerClientHash));
    if (RecordFields::toInteger(r.value(kResult)) == C::CHAT_CALL_ACCEPT) {
        agreement_.acceptCall(caller);
    } else {
        agreement_.endCall(caller);
    }
    call("requestAnswerChatCall", {r});
}
void RtmpProxy::requestSendMessage(const QVariantMap& r) { call("requestSendMessage", {r}); }
void RtmpProxy::requestCamOff(const QVariantMap& r) { call("requestCamOff", {r}); }
void RtmpProxy::requestCamOn(const QVariantMap& r) { call("requestCamOn", {r}); }
void RtmpProxy::requestChangeCameraRotation(const QVariantMap& r) {
    call("requestChangeCameraRotation", {r});
}
void RtmpProxy::requestEndChat() { call("requestEndChat", {}); }

// --- answers and announcements ---

bool RtmpProxy::isOwnOrBlocked(const QString& clientHash) const {
    const auto me = account();
    return me && (clientHash == me->vo.clientHash || me->isBlockList(clientHash));
}

void RtmpProxy::onRegistered(const QString& name, const QString& succeeded,
                             const QVariantMap& answer) {
    if (carriesRegisteredUser(answer)) {
        sendNotification(succeeded, answer);
    } else {
        fail(name, unusableAnswer());
    }
}

void RtmpProxy::onOnlineUsers(const QVariantMap& answer) {
    const auto me = account();
    QVariantList users;
    for (const QVariant& user : userRecords(answer.value(kUsers))) {
        const QString hash = shared::RecordFields::toText(user.toMap().value(kClientHash));
        if (!me || !me->isBlockList(hash)) users.append(user);
    }
    sendNotification(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS, UserListBody::of(users));
}

void RtmpProxy::onCamOn() {
    if (const auto d = devices()) {
        if (const auto s = store()) s->flush(LocalSharedProxy::CAM_NUMBER, d->getCurrentCamNumber());
    }
    attachCam();
}

// An answer without one of the four turns keeps the stored one, so the next preview still
// starts from the last accepted turn (or the default).
void RtmpProxy::onChangeCameraRotation(const QVariantMap& answer) {
    const auto rotation = rotationOf(answer.value(kRotation));
    if (const auto s = store(); s && rotation) s->flush(LocalSharedProxy::CAM_ROTATION, *rotation);
    sendNotification(C::MODEL_SUCCESS_REQUEST_CHANGE_CAMERA_ROTATION, answer);
}

void RtmpProxy::onChatCall(const QVariantMap& announcement) {
    const QString caller = shared::RecordFields::toText(announcement.value(kCallerClientHash));
    const auto me = account();
    if (me && me->isBlockList(caller)) {
        requestAnswerChatCall({{kResult, C::CHAT_CALL_DENY}, {kCallerClientHash, caller}});
        return;
    }
    if (vo.publishKey.isEmpty()) vo.partnerClientHash = caller;
    sendNotification(C::MODEL_GET_CHAT_CALL, announcement);
}

// The announcement names no caller in the plain protocol; when it does, a caller who is not
// the current partner gave up an invitation already replaced, and the open one stays. The
// caller who gave up starts no chat, even when the user has accepted the call.
void RtmpProxy::onStopChatCall(const QVariantMap& announcement) {
    const QVariant caller = announcement.value(kClientHash);
    if (!shared::RecordFields::isAbsent(caller) &&
        shared::RecordFields::toText(caller) != vo.partnerClientHash) {
        return;
    }
    agreement_.endCall(vo.partnerClientHash);
    sendNotification(C::MODEL_GET_STOP_CHAT_CALL);
}

void RtmpProxy::onAnswerChatCall(const QVariantMap& announcement) {
    const QVariant result = announcement.value(kResult);
    if (shared::RecordFields::isAbsent(result)) return;
    const double value = shared::RecordFields::toReal(result);
    if (value != C::RESULT_SUCCESS && value != C::RESULT_FAILED) return;
    // An answer to no invitation that waits is nobody's.
    if (!agreement_.answerInvitation(value == C::RESULT_SUCCESS)) return;
    if (value == C::RESULT_SUCCESS) {
        sendNotification(C::MODEL_ACCEPT_GET_ANSWER_CHAT_CALL);
    } else {
        sendNotification(C::MODEL_DENY_GET_ANSWER_CHAT_CALL,
                         {{kMessage, MsgConst::MSG_DENY_CHAT_CALL}});
    }
}

// A start of chat turns the camera and microphone on, so only the one the user agreed to is
// taken: after an accepted invitation or call, with both keys given and the agreed partner's
// hash to play. Anything else is dropped without a word.
bool RtmpProxy::isExpectedStart(const QVariantMap& announcement) const {
    const QVariant publishKey = announcement.value(QStringLiteral("publish_key"));
    const QVariant playKey = announcement.value(QStringLiteral("play_key"));
    return isNonEmptyText(publishKey) && isNonEmptyText(playKey) &&
           agreement_.allowsStart(playKey.toString());
}

void RtmpProxy::onStartChat(const QVariantMap& announcement) {
    if (!isExpectedStart(announcement)) return;
    agreement_.started();
    vo.publishKey = RecordFields::toText(announcement.value(QStringLiteral("publish_key")));
    vo.playKey = RecordFields::toText(announcement.value(QStringLiteral("play_key")));
    vo.partnerClientHash = vo.playKey;
    sendNotification(C::MODEL_SHOW_VIDEO_CHAT_VIEW);
}

void RtmpProxy::onAddClient(const QVariantMap& announcement) {
    const QString hash = shared::RecordFields::toText(announcement.value(kClientHash));
    if (isOwnOrBlocked(hash)) return;
    QVariantMap user;
    for (const char* field : {"handle_name", "comment", "sex", "client_hash"}) {
        user.insert(QString::fromLatin1(field), announcement.value(QString::fromLatin1(field)));
    }
    sendNotification(C::MODEL_ADD_ONLINE_CLIENT, UserListBody::arrival(user));
}

// --- streams ---

rtmp::NetStream* RtmpProxy::streamOn(RtmpVO::Stream& field) {
    if (!field && vo.nc) field.reset(new rtmp::NetStream(vo.nc.get()));
    return field.get();
}

void RtmpProxy::publish() {
    if (rtmp::NetStream* stream = streamOn(vo.publishNetStream)) {
        stream->publish(vo.publishKey, QStringLiteral("live"));
    }
}

// The stream object stays for the next chat on this connection, which publishes on it again.
void RtmpProxy::stopPublish() {
    if (vo.publishNetStream) vo.publishNetStream->close();
}

void RtmpProxy::startPlay() {
    rtmp::NetStream* stream = streamOn(vo.playNetStream);
    if (stream) stream->play(vo.playKey);
    sendNotification(C::MODEL_SUCCESS_PLAY,
                     {{QStringLiteral("nsPlay"), QVariant::fromValue(stream)}});
}

void RtmpProxy::stopPlay() {
    if (vo.playNetStream) vo.playNetStream->close();
}

// --- devices ---

void RtmpProxy::putCamera(media::Camera* camera) {
    streamCamera_ = camera;
    if (vo.publishNetStream && !inBackground_) {
        vo.publishNetStream->attachCamera(shared::StreamSources::of(camera));
    }
}

void RtmpProxy::setInBackground(bool background) {
    if (inBackground_ == background) return;
    inBackground_ = background;
    if (!vo.publishNetStream || !streamCamera_) return;
    vo.publishNetStream->attachCamera(
        background ? nullptr : shared::StreamSources::of(streamCamera_.data()));
}

void RtmpProxy::sendCamOn(int rotation) {
    const auto d = devices();
    sendNotification(C::MODEL_SUCCESS_CAM_ON,
                     {{QStringLiteral("cam"), QVariant::fromValue(d ? d->cam() : nullptr)},
                      {QStringLiteral("current_cam_number"), d ? d->getCurrentCamNumber() : 0},
                      {QStringLiteral("cam_rotation"), rotation}});
}

void RtmpProxy::attachCam() {
    const auto d = devices();
    if (!d) return;
    const int rotation = d->initCamStatus();
    d->adjustMode();
    putCamera(d->cam());
    d->vo.camLastStatusOn = true;
    sendCamOn(rotation);
}

void RtmpProxy::detachCam() {
    putCamera(nullptr);
    if (const auto d = devices()) d->vo.camLastStatusOn = false;
    sendNotification(C::MODEL_SUCCESS_CAM_OFF);
}

int RtmpProxy::rotationForCamera(int number) {
    // Cameras past the rear one turn as the rear one does.
    return number == C::FRONT_CAMERA_NUMBER ? 90 : -90;
}

void RtmpProxy::attachNewCamera(const QVariantMap& choice) {
    const auto d = devices();
    if (!d) return;
    putCamera(nullptr);
    d->vo.camLastStatusOn = false;
    d->setCurrentCamera(shared::RecordFields::toInteger(choice.value(QStringLiteral("camNumber"))));
    const auto s = store();
    if (s) s->flush(LocalSharedProxy::CAM_NUMBER, d->getCurrentCamNumber());
    d->adjustMode();
    putCamera(d->cam());
    d->vo.camLastStatusOn = true;
    const int rotation = rotationForCamera(d->getCurrentCamNumber());
    if (s) s->flush(LocalSharedProxy::CAM_ROTATION, rotation);
    sendCamOn(rotation);
}

void RtmpProxy::setMic() {
    const auto d = devices();
    media::Microphone* microphone = d ? d->mic() : nullptr;
    if (!microphone) return;
    const auto xml = connectInfo();
    const XMLDataVO info = xml ? xml->vo : XMLDataVO();
    microphone->setUseEchoSuppression(XMLDataVO::isOn(info.micSetUseEchoSuppression));
    microphone->setLoopBack(XMLDataVO::isOn(info.micLoopback));
    microphone->setRate(XMLDataVO::numberOf(info.micRate));
    microphone->setGain(XMLDataVO::numberOf(info.micGain));
    microphone->setCodec(info.micEncoding);
    microphone->setSilenceLevel(XMLDataVO::numberOf(info.micSilenceLevel),
                                XMLDataVO::numberOf(info.micSilenceTimeout));
    sendNotification(C::MODEL_SUCCESS_MIC_ON);
}

void RtmpProxy::attachMic() {
    const auto d = devices();
    media::Microphone* microphone = d ? d->mic() : nullptr;
    if (microphone) {
        microphone->setGain(d->connectNumber(&XMLDataVO::micGain));
        d->vo.micLastStatusOn = true;
    }
    if (vo.publishNetStream) {
        vo.publishNetStream->attachAudio(shared::StreamSources::of(microphone));
    }
}

void RtmpProxy::detachMic() {
    if (vo.publishNetStream) vo.publishNetStream->attachAudio(nullptr);
    if (const auto d = devices()) d->setMicOff();
}
