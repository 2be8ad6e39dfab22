/*
 * Plays the room server: a connection is admitted by its token, becomes an entry in members_, and
 * from then on its calls are recorded, its requests answered, and each successful answer followed
 * by pushes to the caller and broadcasts on the shared object. What follows comes from a script
 * set over the control routes, or else from built-in defaults. Control pushes and the synthetic
 * viewer and performer use the same two senders, sendLater and broadcastLater. A token has to be
 * in the shared table before its client connects, since admission and member creation both look it
 * up there.
 */
#include "RoomService.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

#include "ControlJson.h"
#include "HttpConnection.h"
#include "platform/media/SyntheticPartnerPublisher.h"
#include "platform/rtmp/ServerConnection.h"

namespace {

// Beyond this size the oldest entries go, so the calls list is a window on the latest calls and
// not a full history.
constexpr qsizetype kMaxRecordedCalls = 1000;
// Applies to pushes and broadcasts separately. A longer list is refused as a whole, while a delay
// beyond its limit is merely clamped.
constexpr qsizetype kMaxOutgoing = 64;
constexpr int kMaxDelayMs = 60000;
// The demo performer gets its partner a moment after it starts publishing.
constexpr int kDemoPartnerDelayMs = 4000;
// In the demo an administrator's alert follows the two-shot, once its chat-start notice is gone.
constexpr int kDemoAdminAlertDelayMs = 16000;
// Counts viewers started over the life of the service, not those present: partners_ only grows,
// which also keeps the numbered tokens and hashes unique.
constexpr int kMaxPartners = 16;
// How long after its move into the two-shot the synthetic viewer reports its camera on.
constexpr int kCameraPickMs = 300;
// The demo viewer's comments: the first a moment after the move, then every few seconds.
constexpr int kDemoFirstCommentMs = 3000;
constexpr int kDemoCommentIntervalMs = 3000;
constexpr qsizetype kMaxPartnerComments = 32;
constexpr int kDefaultCommentIntervalMs = 1000;
const QString kCommentColour = QStringLiteral("#000000");
const QString kRequest = QStringLiteral("request");


// Loose numeric equality, as the app compares member types.
bool sameNumber(const QVariant& value, int number) {
    // Going through text lets 2, 2.0 and "2" all match 2. A missing value becomes an empty text,
    // which fails to convert, so it does not match even 0.
    bool ok = false;
    const double d = value.toString().toDouble(&ok);
    return ok && d == number;
}

// A viewer's record carries the mode it connected in; a performer's is 0.
int ownChatMode(const auto& member) {
    // The parameter is auto because Member is private to RoomService and cannot be named by a free
    // function. A viewer that sent no chat_mode also gets 0.
    if (member.memberType != 2 || !member.connection) return 0;
    return ControlJson::firstRecord(member.connection->connectArgs()).value("chat_mode").toInt();
}

// Publish and play keys must both come from here: a player finds a stream knowing just the
// publisher's hash, as "partner-3" gives "live_partner-3" on either side.
QString streamKey(const QString& roomUserHash) {
    return QStringLiteral("live_") + roomUserHash;
}

// [{"name", "args", "delay_ms"}]; false when an entry is not one.
template <class Outgoing>
bool parseOutgoing(const QJsonValue& value, QList<Outgoing>& out) {
    // On false, out may already hold the entries before the bad one, so callers must discard it.
    // An entry that is not an object reads as an empty one and fails on its name; absent args mean
    // an empty list. Delays are clamped, not refused: -5 becomes 0, 90000 becomes 60000, and a
    // delay given as text counts as 0.
    if (!value.isArray() || value.toArray().size() > kMaxOutgoing) return false;
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject entry = item.toObject();
        const QString name = entry.value("name").toString();
        const QJsonValue args = entry.value("args");
        if (name.isEmpty() || !(args.isArray() || args.isUndefined())) return false;
        out.append({name, args.toArray().toVariantList(),
                    qBound(0, entry.value("delay_ms").toInt(0), kMaxDelayMs)});
    }
    return true;
}

}  // namespace

// performerOutlet() runs while this object is still being built, which works because its functions
// merely keep this and touch server_ when called. server_ is declared before performer_, so it
// also outlives it.
RoomService::RoomService(RoomTokenTable& tokens, QObject* parent)
    : QObject(parent), tokens_(tokens), performer_(tokens, performerOutlet()) {
    // The handler is given the connect data but no connection object, so it can decide on
    // admission and nothing more; the member record is made in onConnected.
    server_.setConnectHandler([this](const QVariantMap& record, const QVariantList& args,
                                     QString& why) { return admit(record, args, why); });
    connect(&server_, &rtmp::Server::clientConnected, this, &RoomService::onConnected);
    connect(&performer_, &SyntheticPerformer::onAir, this, [this] { tellPublishing("performer"); });
    addControlRoutes();
}

// In the demo a measuring program times the first picture from the moment a stream goes out.
void RoomService::tellPublishing(const char* who) const {
    if (!demo_) return;
    // start() stamps the timer, and msecsSinceReference() gives that stamp against the clock's own
    // reference, not an elapsed time. The temporary stream flushes when it is destroyed at the end
    // of the statement, so the line is not held back.
    QElapsedTimer clock;
    clock.start();
    QTextStream(stdout) << "pelivo-devserver: " << who << " publishing at "
                        << clock.msecsSinceReference() << " ms\n";
}

bool RoomService::listen(quint16 port) {
    if (server_.listen(QHostAddress::LocalHost, port)) return true;
    errorString_ = QStringLiteral("cannot listen for the room server on port %1").arg(port);
    return false;
}

// The address names the room, the connect record's token the member.
bool RoomService::admit(const QVariantMap& record, const QVariantList& args, QString& why) {
    // The first check that fails sets the reason, and the entry is read only after it is known to
    // exist. A token granted for room "r1" fits the app "velora_server_chat/r1" and no other. A
    // viewer, type 2, must also repeat the room hash in its connect record; other types need not.
    const QVariantMap connectRecord = ControlJson::firstRecord(args);
    const QString app = record.value("app").toString();
    const auto entry = tokens_.find(connectRecord.value("token").toString());
    bool ok = entry.has_value();
    if (!ok) {
        why = QStringLiteral("unknown token");
    } else if (app != kAppName + '/' + entry->roomHash) {
        ok = false;
        why = QStringLiteral("no such room");
    } else if (!sameNumber(connectRecord.value("member_type"), entry->memberType)) {
        ok = false;
        why = QStringLiteral("wrong member type");
    } else if (entry->memberType == 2 &&
               connectRecord.value("room_hash").toString() != entry->roomHash) {
        ok = false;
        why = QStringLiteral("wrong room");
    }
    // Refused attempts are recorded as well, with "accepted" telling them apart, so a test can see
    // why a client never became a member.
    recordCall({{"call", "connect"},
                {"app", app},
                {"record", QJsonObject::fromVariantMap(connectRecord)},
                {"accepted", ok}});
    return ok;
}

void RoomService::onConnected(rtmp::ServerConnection* connection) {
    const QVariantMap connectRecord = ControlJson::firstRecord(connection->connectArgs());
    const auto entry = tokens_.find(connectRecord.value("token").toString());
    // Without an entry the connection gets neither a client nor a place in members_, so pushes and
    // close commands do not reach it.
    if (!entry) return;
    Member member{entry->roomHash,   entry->roomUserHash, entry->hash,
                  entry->memberType, connection,          nullptr};
    // The client's function can be called after the connection object is gone; the guarded pointer
    // is null by then and the call is dropped.
    QPointer<rtmp::ServerConnection> guarded(connection);
    member.client = std::make_shared<RoomCallClient>(
        [this, guarded](const QString& name, const QVariantList& args) {
            if (guarded) onCall(guarded, name, args);
        });
    // The connection receives a raw pointer. What keeps the client alive is the shared pointer in
    // the copy of member stored in members_ on the next line, so that entry must stay for as long
    // as calls can arrive.
    connection->setClient(member.client.get());
    members_.insert(connection, member);
    connect(connection, &rtmp::ServerConnection::closed, this,
            [this, connection] { members_.remove(connection); });
}

void RoomService::onCall(rtmp::ServerConnection* connection, const QString& name,
                         const QVariantList& args) {
    // A call from a connection that has already been removed is neither answered nor recorded.
    const auto it = members_.constFind(connection);
    if (it == members_.constEnd()) return;
    // A copy on purpose: answering can lead to the connection closing and its entry being removed.
    // The copy keeps the fields valid and, through its shared pointer, the client whose invoke()
    // is still running.
    const Member member = *it;
    const QVariantMap body = ControlJson::firstRecord(args);
    recordCall({{"call", name},
                {"record", QJsonObject::fromVariantMap(body)},
                {"room_user_hash", member.roomUserHash},
                {"member_type", member.memberType}});
    // The bare word "request" is not a request, as it would leave no name for the answer. Calls
    // with other names end here, recorded but unanswered.
    if (name.startsWith(kRequest) && name.size() > kRequest.size()) {
        answerRequest(member, name, body);
    }
}

void RoomService::answerRequest(const Member& member, const QString& name,
                                const QVariantMap& body) {
    // A call without a script gets a default-constructed one. A silent script ends everything at
    // this point: no answer, no pushes or broadcasts, nothing to the performer and no demo viewer.
    const Script script = scripts_.value(name);
    if (script.silent()) return;
    QVariantMap answer = defaultAnswerFields(member, name, body);
    const bool failed = script.failed();
    answer.insert("result", failed ? 0 : 1);
    if (failed) answer.insert("reason", 1);
    // Applied last, so that the script works on the finished answer, "result" and "reason"
    // included.
    script.override(answer);
    if (member.connection) {
        // Swaps the prefix and keeps the rest: "requestStartWait" is answered by
        // "responseStartWait". The answer goes out before any push, so a client has its result
        // before the events that follow from it.
        member.connection->call(QStringLiteral("response") + name.mid(kRequest.size()), {answer});
    }
    // A failed request has no consequences: a client told "no" must not then receive the pushes of
    // a success.
    if (failed) return;
    // Comes before the pushes, so whatever the performer sends without delay reaches the viewer
    // ahead of them.
    playPerformerTo(member, name, body);
    // The flag separates an absent list from an empty one: with "pushes": [] in the script nothing
    // is pushed, without the key the defaults apply. Broadcasts follow the same rule.
    const auto pushes = script.hasPushes ? script.pushes : defaultPushes(member, name, body);
    for (const Outgoing& push : pushes) sendLater(member.connection, push);
    const auto broadcasts =
        script.hasBroadcasts ? script.broadcasts : defaultBroadcasts(member, name);
    for (const Outgoing& broadcast : broadcasts) broadcastLater(broadcast);
    // firstDemoPublish() has to stay last in the condition, because it marks the connection as
    // served; evaluated for another call or member type, it would use up the performer's one
    // viewer.
    if (demo_ && name == QLatin1String("requestPublishKey") && member.memberType == 1 &&
        firstDemoPublish(member)) {
        startPartner(kDemoPartnerDelayMs, demoPartnerComments(), kCameraPickMs);
        sendLater(member.connection,
                  {QStringLiteral("getAdminAlertComment"),
                   {QVariantMap{{"comment", QStringLiteral("デモ: 運営からのお知らせです。")},
                                {"sound_flg", 1}}},
                   kDemoAdminAlertDelayMs});
    }
}

QVariantMap RoomService::defaultAnswerFields(const Member& member, const QString& name,
                                             const QVariantMap& body) const {
    if (name == QLatin1String("requestPublishKey")) {
        return {{"room_user_hash", member.roomUserHash}, {"key", streamKey(member.roomUserHash)}};
    }
    if (name == QLatin1String("requestPlayKey")) {
        // The key belongs to the member named in the request, not to the caller. The name is not
        // checked against members_, so an unknown one still gets a key, for a stream that may not
        // exist.
        const QString whose = body.value("room_user_hash").toString();
        return {{"room_user_hash", whose}, {"key", streamKey(whose)}};
    }
    return {};
}

// What a session waits for after each call, so that a default run goes on by itself.
QList<RoomService::Outgoing> RoomService::defaultPushes(const Member& member, const QString& name,
                                                        const QVariantMap& body) const {
    // These go to the caller alone and without delay, hence directly after the answer and in list
    // order. A call not named here has no push.
    if (name == QLatin1String("requestFunctionalActivity")) {
        return {{"getFunctionalActivity",
                 {QVariantMap{{"online_comment", 1}, {"present", 1}, {"multi_voice", 0}}},
                 0}};
    }
    if (name == QLatin1String("requestNGWord")) {
        return {{"getNGWord",
                 {QVariantMap{{"ng_comments", QVariantList{QVariantMap{{"ng_word", "NGワード"}}}}}},
                 0}};
    }
    if (name == QLatin1String("requestAddClient")) {
        // The caller is announced to itself, from its own member record; the mode is the one it
        // connected with.
        return {{"getAddClient",
                 {QVariantMap{{"hash", member.hash},
                              {"room_user_hash", member.roomUserHash},
                              {"member_type", member.memberType},
                              {"device_type", 3},
                              {"chat_mode", ownChatMode(member)}}},
                 0}};
    }
    if (name == QLatin1String("requestStartWait")) {
        return {{"getStartWait", {QVariantMap{{"room_user_hash", member.roomUserHash}}}, 0}};
    }
    if (name == QLatin1String("requestStartChat")) {
        return {{"getStartChat", {QVariantMap{{"room_user_hash", member.roomUserHash}}}, 0}};
    }
    if (name == QLatin1String("requestPublishKey")) {
        return {{"getPublishKey",
                 {QVariantMap{{"room_user_hash", member.roomUserHash},
                              {"key", streamKey(member.roomUserHash)}}},
                 0}};
    }
    if (name == QLatin1String("requestPlayKey")) {
        const QString whose = body.value("room_user_hash").toString();
        return {
            {"getPlayKey", {QVariantMap{{"room_user_hash", whose}, {"key", streamKey(whose)}}}, 0}};
    }
    return {};
}

QList<RoomService::Outgoing> RoomService::defaultBroadcasts(const Member& member,
                                                            const QString& name) const {
    // Leaving a chat or the room goes out on the shared object, not to the caller alone, so that
    // others can learn of it.
    if (name == QLatin1String("requestEndChat")) {
        return {{"getEndChat", {QVariantMap{{"room_user_hash", member.roomUserHash}}}, 0}};
    }
    if (name == QLatin1String("requestDelClient")) {
        return {{"getDelClient",
                 {QVariantMap{{"room_user_hash", member.roomUserHash},
                              {"member_type", member.memberType}}},
                 0}};
    }
    return {};
}

void RoomService::sendLater(const QPointer<rtmp::ServerConnection>& target,
                            const Outgoing& push) {
    // Target and push are captured by value, since the caller's references are gone when a timer
    // fires. A target that has left in the meantime is skipped.
    auto send = [target, push] {
        if (target) target->call(push.name, push.args);
    };
    // Without a delay the call is made at once, not through a zero timer, which would wait for the
    // event loop and let later sends overtake it.
    if (push.delayMs == 0) {
        send();
    } else {
        QTimer::singleShot(push.delayMs, this, send);
    }
}

void RoomService::broadcastLater(const Outgoing& broadcast) {
    // The broadcast is made when the timer fires, not when it is scheduled. Passing this as the
    // timer's context cancels it if the service is destroyed first, so the captured pointer cannot
    // dangle.
    auto send = [this, broadcast] {
        server_.broadcast(kSharedObject, broadcast.name, broadcast.args);
    };
    if (broadcast.delayMs == 0) {
        send();
    } else {
        QTimer::singleShot(broadcast.delayMs, this, send);
    }
}

void RoomService::recordCall(const QJsonObject& entry) {
    calls_.append(entry);
    while (calls_.size() > kMaxRecordedCalls) calls_.removeFirst();
}

QList<RoomService::Member*> RoomService::targets(const QString& target) {
    // The pointers lead into members_ and hold only until it next changes, so use them at once.
    // Members that share a hash are all chosen; an unknown hash gives an empty list, which the
    // commands still answer with ok.
    QList<Member*> out;
    for (Member& member : members_) {
        if (target == QLatin1String("all") || member.roomUserHash == target) out.append(&member);
    }
    return out;
}

void RoomService::reset() {
    // Sends already on a timer still go out. partners_ and demoJoined_ keep their contents too, so
    // numbering does not restart and a demo performer already served gets no second viewer.
    scripts_.clear();
    calls_ = QJsonArray();
}

bool RoomService::handleControl(HttpConnection* connection, const HttpRequest& request) {
    return control_.handle(connection, request);
}

void RoomService::addControlRoutes() {
    control_.list(QStringLiteral("calls"), [this] { return calls_; });
    control_.list(QStringLiteral("connections"), [this] { return connectionList(); });
    control_.commands<RoomService>(this, {
        {"script", &RoomService::controlScript},       {"push", &RoomService::controlPush},
        {"broadcast", &RoomService::controlBroadcast}, {"close", &RoomService::controlClose},
        {"partner", &RoomService::controlPartner},     {"performer", &RoomService::controlPerformer}});
}

void RoomService::controlScript(HttpConnection* connection, const QJsonObject& command) {
    QString call;
    const std::optional<CallScript> head = CallScript::read(command, call);
    if (!head) {
        ControlJson::respondBad(connection, "unknown call or mode");
        return;
    }
    Script script;
    // read() yields just the common part of a script; assigning through the base fills that in and
    // leaves the two lists at their defaults.
    static_cast<CallScript&>(script) = *head;
    script.hasPushes = command.contains("pushes");
    script.hasBroadcasts = command.contains("broadcasts");
    if ((script.hasPushes && !parseOutgoing(command.value("pushes"), script.pushes)) ||
        (script.hasBroadcasts && !parseOutgoing(command.value("broadcasts"), script.broadcasts))) {
        ControlJson::respondBad(connection, "pushes and broadcasts are lists of {name, args, delay_ms}");
        return;
    }
    // Reached only when both lists have parsed, so a bad command leaves the earlier script for
    // this call in force. A good one replaces it entirely, without merging.
    scripts_.insert(call, script);
    ControlJson::respondOk(connection);
}

void RoomService::controlPush(HttpConnection* connection, const QJsonObject& command) {
    QList<Outgoing> one;
    // The command is itself one entry, so it is wrapped in an array to go through the same checks;
    // the additional "target" key is ignored there. Success therefore means exactly one element.
    if (!parseOutgoing(QJsonArray{command}, one)) {
        ControlJson::respondBad(connection, "a push is {name, args, target}");
        return;
    }
    for (Member* member : targets(command.value("target").toString(QStringLiteral("all")))) {
        sendLater(member->connection, one.first());
    }
    ControlJson::respondOk(connection);
}

void RoomService::controlBroadcast(HttpConnection* connection, const QJsonObject& command) {
    QList<Outgoing> one;
    if (!parseOutgoing(QJsonArray{command}, one)) {
        ControlJson::respondBad(connection, "a broadcast is {name, args}");
        return;
    }
    broadcastLater(one.first());
    ControlJson::respondOk(connection);
}

// "call" (the default) makes the server's close call; "drop" ends the connection itself.
void RoomService::controlClose(HttpConnection* connection, const QJsonObject& command) {
    const QString mode = command.value("mode").toString(QStringLiteral("call"));
    if (mode != QLatin1String("call") && mode != QLatin1String("drop")) {
        ControlJson::respondBad(connection, "mode is call or drop");
        return;
    }
    // Guarded connections are collected first because close() can remove the member from members_
    // through the closed signal, which would invalidate the pointers from targets() in mid-loop.
    QList<QPointer<rtmp::ServerConnection>> chosen;
    for (Member* member : targets(command.value("target").toString(QStringLiteral("all")))) {
        chosen.append(member->connection);
    }
    for (const auto& target : chosen) {
        if (!target) continue;
        if (mode == QLatin1String("call")) {
            // This just tells the client to close; the connection stays up until one side ends it.
            target->call(QStringLiteral("close"), {QVariantMap()});
        } else {
            target->close();
        }
    }
    ControlJson::respondOk(connection);
}

QJsonArray RoomService::connectionList() const {
    QJsonArray list;
    for (const Member& member : members_) {
        // A member can still be listed in members_ when its connection is already down, so the
        // state is checked here too.
        if (!member.connection || !member.connection->isConnected()) continue;
        list.append(QJsonObject{{"room_hash", member.roomHash},
                                {"room_user_hash", member.roomUserHash},
                                {"member_type", member.memberType}});
    }
    return list;
}

// A synthetic viewer: admitted with a token of its own, it publishes a test picture and a
// tone under the key the room hands out for it, is announced to the performer and is then
// moved into a two-shot, so the performer's session plays a moving partner.
bool RoomService::startPartner(int delayMs, const PartnerComments& comments, int cameraPickMs) {
    const Member* performer = waitingPerformer();
    // Both refusals come before the counter moves, so a failed attempt uses up no number.
    if (!performer || partners_ >= kMaxPartners) return false;
    const int n = ++partners_;
    const QString roomHash = performer->roomHash;
    const QString roomUserHash = QStringLiteral("partner-%1").arg(n);
    const QString token = QStringLiteral("partner-token-%1").arg(n);
    // Has to precede start(): the viewer connects to this same server and passes through admit()
    // like any client. Its token, type 2 and room hash in the connect record below must agree with
    // this entry, or it is refused.
    tokens_.grant(token, {2, roomHash, roomUserHash, QStringLiteral("partner-hash-%1").arg(n)});
    media::SyntheticPartnerPublisher::Options options;
    options.connectRecord = {{"token", token},
                             {"member_type", 2},
                             {"device_type", 3},
                             {"room_hash", roomHash},
                             {"chat_mode", 4}};
    auto* partner = new media::SyntheticPartnerPublisher(options, this);
    // The performer may leave before the viewer publishes, so the guarded connection is captured
    // and not the pointer into members_.
    QPointer<rtmp::ServerConnection> target = performer->connection;
    const QVariantMap record{{"hash", QStringLiteral("partner-hash-%1").arg(n)},
                             {"room_user_hash", roomUserHash},
                             {"member_type", 2},
                             {"device_type", 3},
                             {"chat_mode", 4},
                             {"nickname", QStringLiteral("partner %1").arg(n)}};
    // Nothing is announced until the stream is up, so the performer is not told of a viewer it
    // cannot play. Times count from that moment: with a delay of 4000 and a camera pick of 300,
    // the move comes at 4000 and the camera at 4300. A pick of -1000 puts the camera at 3000, and
    // -5000 is held at 0, still after the announcement, which is sent first.
    connect(partner, &media::SyntheticPartnerPublisher::publishing, this,
            [this, target, record, roomUserHash, delayMs, comments, cameraPickMs] {
                tellPublishing("partner");
                if (target) target->call(QStringLiteral("getAddClient"), {record});
                broadcastLater({QStringLiteral("getMoveTwoshot"),
                                {QVariantMap{{"room_user_hash", roomUserHash}}},
                                delayMs});
                // The viewer's app picks a camera and says so, by default once in the two-shot.
                broadcastLater({QStringLiteral("getStatusCamera"),
                                {QVariantMap{{"room_user_hash", roomUserHash}, {"status", 1}}},
                                qMax(0, delayMs + cameraPickMs)});
                sendPartnerComments(record, comments, delayMs);
            });
    // The path must be the app name and room hash in the form admit() compares, and the stream key
    // the one requestPlayKey hands out for this viewer.
    partner->start(QStringLiteral("rtmp://127.0.0.1:%1/%2/%3").arg(port()).arg(kAppName, roomHash),
                   streamKey(roomUserHash));
    return true;
}

const RoomService::Member* RoomService::waitingPerformer() const {
    // Takes the first connected performer in hash order, so with several of them the pick is
    // arbitrary. The result points into members_ and holds until that changes.
    for (const Member& member : members_) {
        if (member.memberType == 1 && member.connection) return &member;
    }
    return nullptr;
}

void RoomService::controlPartner(HttpConnection* connection, const QJsonObject& command) {
    const int delayMs = qBound(0, command.value("delay_ms").toInt(0), kMaxDelayMs);
    PartnerComments comments;
    if (!parsePartnerComments(command, comments)) {
        ControlJson::respondBad(connection, "comments is a list of texts");
        return;
    }
    // The range reaches below zero, unlike the other delays, so that a test can have the camera
    // reported before the move.
    const int cameraPickMs =
        qBound(-kMaxDelayMs, command.value("camera_pick_ms").toInt(kCameraPickMs), kMaxDelayMs);
    if (startPartner(delayMs, comments, cameraPickMs)) {
        connection->respond(200, "application/json", R"({"ok":true})");
    } else {
        // Also the answer when the limit on viewers has been reached, as startPartner() does not
        // tell the two cases apart.
        connection->respond(409, "application/json", R"({"error":"no performer to join"})");
    }
}

// {"comments": [text, ...], "comment_first_ms", "comment_interval_ms"}; no list, no comments.
bool RoomService::parsePartnerComments(const QJsonObject& command, PartnerComments& out) {
    // Without a list the timing fields are not even read. With one, the first comment defaults to
    // no wait and the interval to 1000 ms; a single entry that is not text refuses the whole
    // command.
    const QJsonValue lines = command.value("comments");
    if (lines.isUndefined()) return true;
    if (!lines.isArray() || lines.toArray().size() > kMaxPartnerComments) return false;
    for (const QJsonValue& line : lines.toArray()) {
        if (!line.isString()) return false;
        out.lines.append(line.toString());
    }
    out.firstMs = qBound(0, command.value("comment_first_ms").toInt(0), kMaxDelayMs);
    out.intervalMs = qBound(0, command.value("comment_interval_ms").toInt(kDefaultCommentIntervalMs),
                            kMaxDelayMs);
    return true;
}

// A performer asks for its publish key again on every move into a chat; only the first time,
// when it starts waiting, brings it a viewer, or each viewer's move would bring the next.
bool RoomService::firstDemoPublish(const Member& member) {
    if (!member.connection || demoJoined_.contains(member.connection.data())) return false;
    rtmp::ServerConnection* connection = member.connection.data();
    demoJoined_.insert(connection);
    // The set holds bare addresses, and a later connection may be given the same one. Unless the
    // entry goes with the object, that newcomer would count as served and get no viewer.
    connect(connection, &QObject::destroyed, this,
            [this, connection] { demoJoined_.remove(connection); });
    return true;
}

RoomService::PartnerComments RoomService::demoPartnerComments() {
    return {{QStringLiteral("こんばんは！はじめまして。"), QStringLiteral("映像きれいに見えてますよ。"),
             QStringLiteral("今日はお仕事帰りですか？"), QStringLiteral("また来ますね、おやすみなさい。")},
            kDemoFirstCommentMs,
            kDemoCommentIntervalMs};
}

// A viewer's comment reaches the room as the shared object's public-comment broadcast, sent
// in the name of the viewer's member record.
void RoomService::sendPartnerComments(const QVariantMap& sender, const PartnerComments& comments,
                                      int afterMs) {
    // All comments are scheduled up front on a running time. With the demo's values, a move at
    // 4000, a first wait of 3000 and an interval of 3000, the four lines go out at 7000, 10000,
    // 13000 and 16000 ms. An interval of 0 gives them all the same time.
    int at = afterMs + comments.firstMs;
    for (const QString& line : comments.lines) {
        broadcastLater({QStringLiteral("getPublicComment"),
                        {QVariantMap{{"room_user_hash", sender.value("room_user_hash")},
                                     {"nickname", sender.value("nickname")},
                                     {"comment", line},
                                     {"font_color", kCommentColour}}},
                        at});
        at += comments.intervalMs;
    }
}

SyntheticPerformer::Outlet RoomService::performerOutlet() {
    // Gives the performer two ways out, one to a single viewer and one to the shared object,
    // without access to the service. Each record becomes a one-element argument list, and delays
    // and vanished viewers are handled by the senders.
    return {[this](const QPointer<rtmp::ServerConnection>& viewer, const QString& name,
                   const QVariantMap& record, int delayMs) {
                sendLater(viewer, {name, {record}, delayMs});
            },
            [this](const QString& name, const QVariantMap& record, int delayMs) {
                broadcastLater({name, {record}, delayMs});
            }};
}

// A viewer's calls reach the synthetic performer once it is on; in the demo the first viewer
// who joins brings it on.
void RoomService::playPerformerTo(const Member& viewer, const QString& name,
                                  const QVariantMap& body) {
    if (viewer.memberType != 2) return;
    // Starting comes before the check below, so the very call that brings the performer on is also
    // the first one it hears.
    if (demo_ && name == QLatin1String("requestAddClient") && !performer_.isStarted()) {
        performer_.start(port(), {});
    }
    if (!performer_.isStarted() || !viewer.connection) return;
    // Member does not keep the performer hash, so it is looked up again through the token the
    // viewer connected with; if the token is gone, the hash is passed as empty.
    const auto entry = tokens_.find(
        ControlJson::firstRecord(viewer.connection->connectArgs()).value("token").toString());
    performer_.heard({viewer.connection, viewer.roomUserHash, entry ? entry->performerHash : QString()},
                     name, body);
}

void RoomService::controlPerformer(HttpConnection* connection, const QJsonObject& command) {
    SyntheticPerformer::Settings settings;
    const QJsonValue delay = command.value("two_shot_delay_ms");
    if (!delay.isUndefined() && !delay.isDouble()) {
        ControlJson::respondBad(connection, "two_shot_delay_ms is a number");
        return;
    }
    // -1 is let through as a value of its own and anything lower becomes -1, while the upper end
    // is clamped as elsewhere: 90000 becomes 60000. A fraction such as 2.5 does not convert to an
    // int and counts as 0.
    settings.twoShotDelayMs = delay.isUndefined()
                                  ? SyntheticPerformer::kDefaultTwoShotDelayMs
                                  : qBound(-1, delay.toInt(), kMaxDelayMs);
    performer_.start(port(), settings);
    ControlJson::respondOk(connection);
}
