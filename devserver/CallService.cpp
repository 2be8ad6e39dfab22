/*
 * Runs the traffic of the call server: onCall logs a remote call, consults scripts_ and hands
 * requests to handle, which changes users_, sends the response and pushes notices to other users.
 * Users refer to each other by client hash, not by pointer, and signedIn_ leads from a connection
 * to its user's hash. Delayed answers, greetings and replies look their user up again when the
 * timer fires, since the user may be gone or changed by then. Control commands work on the same
 * users_ and scripts_ as the clients' requests.
 */
#include "CallService.h"

#include <QRandomGenerator>
#include <QTimer>

#include "ControlJson.h"
#include "HttpConnection.h"
#include "platform/media/SyntheticPartnerPublisher.h"
#include "platform/rtmp/ServerConnection.h"

namespace {

// Beyond this many entries recordCall drops the oldest ones.
constexpr qsizetype kMaxRecordedCalls = 1000;
constexpr int kMaxDelayMs = 60000;
// Counts every entry of users_, so users who went offline and synthetic ones take up room too.
constexpr int kMaxUsers = 64;
constexpr qsizetype kMaxText = 300;
// How long a synthetic user takes to answer an invitation, to greet and to reply.
constexpr int kAnswerDelayMs = 600;
constexpr int kGreetingDelayMs = 1500;
constexpr int kReplyDelayMs = 800;
const QString kRequest = QStringLiteral("request");

// Cuts client text to 300 UTF-16 units, so that a stored name or a relayed line stays bounded.
QString text(const QVariant& value) {
    return value.toString().left(kMaxText);
}

// Only 2 is kept; a missing value, 0 or 7 all become 1.
int sexOf(const QVariant& value) {
    return value.toInt() == 2 ? 2 : 1;
}

}  // namespace

CallService::CallService(QString passkey, QObject* parent)
    : QObject(parent), passkey_(std::move(passkey)) {
    // Both sides of a call start playing each other at once.
    server_.setPlayWaitsForPublisher(true);
    server_.setConnectHandler([this](const QVariantMap& record, const QVariantList& args,
                                     QString& why) { return admit(record, args, why); });
    // Each accepted connection gets its own client object in onConnected.
    connect(&server_, &rtmp::Server::clientConnected, this, &CallService::onConnected);
    addControlRoutes();
}

CallService::~CallService() = default;

bool CallService::listen(quint16 port) {
    // Bound to the loopback address, which is also the one startPublishing connects to.
    if (server_.listen(QHostAddress::LocalHost, port)) return true;
    errorString_ = QStringLiteral("cannot listen for the call server on port %1").arg(port);
    return false;
}

// The pass key is checked and never recorded.
bool CallService::admit(const QVariantMap& record, const QVariantList& args, QString& why) {
    const QString app = record.value("app").toString();
    const bool keyOk = ControlJson::firstRecord(args).value("passkey").toString() == passkey_;
    const bool ok = app == kAppName && keyOk;
    // A wrong application name is reported ahead of a wrong key, so the key is named as the reason
    // only for the right application.
    if (!ok) why = app == kAppName ? QStringLiteral("bad pass key") : QStringLiteral("no such app");
    recordCall({{"call", "connect"}, {"app", app}, {"passkey_ok", keyOk}, {"accepted", ok}});
    return ok;
}

void CallService::onConnected(rtmp::ServerConnection* connection) {
    // The callback holds a guarded pointer, so a call that arrives after the connection was
    // destroyed is dropped instead of reaching onCall.
    QPointer<rtmp::ServerConnection> guarded(connection);
    auto client = std::make_shared<RoomCallClient>(
        [this, guarded](const QString& name, const QVariantList& args) {
            if (guarded) onCall(guarded, name, args);
        });
    connection->setClient(client.get());
    // The connection is given a bare pointer, so this map's shared pointer keeps the client alive
    // until onClosed.
    clients_.insert(connection, client);
    connect(connection, &rtmp::ServerConnection::closed, this,
            [this, connection] { onClosed(connection); });
}

// Undoes onConnected. The client is detached from the connection before its map entry goes,
// because removing the entry may destroy it.
void CallService::onClosed(rtmp::ServerConnection* connection) {
    // A user who signed in again on a newer connection stays online.
    if (User* u = userOf(connection); u && u->connection == connection) goOffline(*u);
    signedIn_.remove(connection);
    connection->setClient(nullptr);
    clients_.remove(connection);
}

// Every call is logged first, so calls that are scripted silent or are no requests show up in the
// list as well. A silent or failed script ends here without reaching handle, which leaves the
// users unchanged.
void CallService::onCall(rtmp::ServerConnection* connection, const QString& name,
                         const QVariantList& args) {
    const QVariantMap body = ControlJson::firstRecord(args);
    // The hash is looked up before the request is handled, so the first sign-in on a connection is
    // logged with an empty one.
    recordCall({{"call", name},
                {"record", QJsonObject::fromVariantMap(body)},
                {"client_hash", signedIn_.value(connection)}});
    // The name needs something after "request", because answer builds the response name from that
    // rest.
    if (!name.startsWith(kRequest) || name.size() == kRequest.size()) return;
    const Script script = scripts_.value(name);
    if (script.silent()) return;
    if (script.failed()) {
        // This refusal passes through answer too, so the script's fields can replace the reason.
        answer(connection, name, {{"result", 0}, {"reason", QStringLiteral("サーバーで拒否されました")}});
        return;
    }
    handle(connection, name, body);
}

// Sends the response to a request, "requestOffline" becoming "responseOffline". The result
// defaults to 1, and the script's overrides come last, so they can change or remove even the
// result. They touch only the reply: what handle does to the users happens regardless.
void CallService::answer(rtmp::ServerConnection* connection, const QString& name,
                         QVariantMap fields) {
    if (!fields.contains("result")) fields.insert("result", 1);
    scripts_.value(name).override(fields);
    connection->call(QStringLiteral("response") + name.mid(kRequest.size()), {fields});
}

// Carries out a request that no script stopped. The two sign-in requests come first because they
// create the user that the others need; without one, the rest are refused. A request name not
// listed here gets a plain success.
void CallService::handle(rtmp::ServerConnection* connection, const QString& name,
                         const QVariantMap& body) {
    if (name == QLatin1String("requestAddClient") ||
        name == QLatin1String("requestRegisterOnline")) {
        User* u = signIn(connection, body, name == QLatin1String("requestAddClient"));
        answer(connection, name, u ? userRecord(*u)
                                   : QVariantMap{{"result", 0}, {"reason", "満員です"}});
        return;
    }
    User* me = userOf(connection);
    if (!me) {
        answer(connection, name, {{"result", 0}, {"reason", QStringLiteral("未登録です")}});
        return;
    }
    const QString myHash = me->clientHash;
    if (name == QLatin1String("requestOnlineUsers")) {
        QVariantList users;
        for (const User& other : users_) {
            if (other.online && other.clientHash != myHash) users.append(userRecord(other));
        }
        answer(connection, name, {{"users", users}});
    } else if (name == QLatin1String("requestOffline")) {
        answer(connection, name, {});
        goOffline(*me);
    } else if (name == QLatin1String("requestChatCall")) {
        // invite sends the response itself, since success depends on the state of the invited
        // user.
        invite(*me, text(body.value("answer_client_hash")), connection);
    } else if (name == QLatin1String("requestStopChatCall")) {
        answer(connection, name, {});
        if (User* target = user(text(body.value("answer_client_hash")))) {
            // Only the caller's own invitation is withdrawn, not one that a later caller put in
            // its place. Clearing it also stops the delayed answer of a synthetic user, which
            // checks invitedBy when its timer fires.
            if (target->invitedBy == myHash) target->invitedBy.clear();
            push(*target, "getStopChatCall", {QVariantMap{{"client_hash", myHash}}});
        }
    } else if (name == QLatin1String("requestAnswerChatCall")) {
        answer(connection, name, {});
        // Only a result of 1 accepts; a missing or different value refuses.
        answerInvitation(*me, text(body.value("caller_client_hash")),
                         body.value("result").toInt() == 1);
    } else if (name == QLatin1String("requestSendMessage")) {
        // The response goes out before the sender's own line comes back as getMessage.
        answer(connection, name, {});
        deliverMessage(*me, text(body.value("msg")));
    } else if (name == QLatin1String("requestCamOff") || name == QLatin1String("requestCamOn")) {
        answer(connection, name, {});
        // The notice carries one empty record, and without a partner toPartner sends nothing.
        toPartner(*me, name == QLatin1String("requestCamOff") ? "getPartnerCamOFF" : "getPartnerCamOn",
                  {QVariantMap()});
    } else if (name == QLatin1String("requestChangeCameraRotation")) {
        answer(connection, name, {{"rotation", body.value("rotation")}});
        toPartner(*me, "getChangeCameraRotation",
                  {QVariantMap{{"rotation", body.value("rotation")},
                               {"cam_number", body.value("cam_number")},
                               {"partner_device_type", me->deviceType}}});
    } else if (name == QLatin1String("requestEndChat")) {
        answer(connection, name, {});
        endChat(*me);
    } else {
        answer(connection, name, {});
    }
}

// Creates a user or brings one back, and tells the others online. requestAddClient always gets a
// fresh hash; requestRegisterOnline keeps the hash it sends, even an unknown one, and gets a fresh
// one only when it sends none. The returned pointer leads into users_, so it must not be kept
// across later insertions or removals there.
CallService::User* CallService::signIn(rtmp::ServerConnection* connection,
                                       const QVariantMap& body, bool newUser) {
    QString hash = newUser ? QString() : text(body.value("client_hash"));
    if (hash.isEmpty()) hash = newClientHash();
    // A full table turns away new hashes only: with 64 users stored, a known user can still sign
    // in again.
    if (!users_.contains(hash) && users_.size() >= kMaxUsers) return nullptr;
    User& u = users_[hash];
    u.clientHash = hash;
    u.handleName = text(body.value("handle_name"));
    u.comment = text(body.value("comment"));
    u.sex = sexOf(body.value("sex"));
    u.deviceType = body.value("device_type").toInt();
    u.online = true;
    // Signing in again moves the user to the newer connection; onClosed compares against this
    // field when the older one closes.
    u.connection = connection;
    signedIn_.insert(connection, hash);
    announceToOthers(u, "getAddClient", userRecord(u));
    return &u;
}

// Ends a chat under way, then cuts the tie between user and connection. The entry stays in users_,
// so the same hash can register again later. Since signedIn_ loses the connection here, a close
// that follows requestOffline finds no user and does not announce the departure twice.
void CallService::goOffline(User& u) {
    if (!u.partner.isEmpty()) endChat(u);
    u.online = false;
    // Needs the connection, so it runs before the pointer is cleared.
    if (u.connection) signedIn_.remove(u.connection);
    u.connection = nullptr;
    announceToOthers(u, "getDelClient", {{"client_hash", u.clientHash}});
}

// Refuses when the target is unknown, offline or in a chat; otherwise it confirms to the caller
// and notes the invitation. A real user is notified and answers with requestAnswerChatCall, while
// a synthetic one answers by timer or not at all.
void CallService::invite(User& caller, const QString& answerHash,
                         rtmp::ServerConnection* connection) {
    User* target = user(answerHash);
    if (!target || !target->online) {
        answer(connection, "requestChatCall", {{"result", 0}, {"reason", "相手はオフラインです"}});
        return;
    }
    if (!target->partner.isEmpty()) {
        answer(connection, "requestChatCall", {{"result", 0}, {"reason", "相手はチャット中です"}});
        return;
    }
    answer(connection, "requestChatCall", {});
    // Overwrites an earlier invitation that is still pending, so the latest caller counts.
    target->invitedBy = caller.clientHash;
    if (!target->synthetic) {
        push(*target, "getChatCall",
             {QVariantMap{{"caller_client_hash", caller.clientHash},
                          {"caller_handle_name", caller.handleName}}});
        return;
    }
    if (target->behaviour == Behaviour::Ignore) return;
    const bool accepts = target->behaviour == Behaviour::Accept;
    QTimer::singleShot(kAnswerDelayMs, this,
                       [this, callee = target->clientHash, from = caller.clientHash, accepts] {
                           User* t = user(callee);
                           // Answers only if this caller's invitation still stands. If A invites
                           // at 0 ms and B at 300 ms, A's timer at 600 ms finds B noted and does
                           // nothing, and B is answered at 900 ms.
                           if (t && t->invitedBy == from) answerInvitation(*t, from, accepts);
                       });
}

// Shared by real and synthetic callees. The invitation is cleared even when the caller has gone
// offline meanwhile, in which case nothing else happens. An accepting answer reaches the caller
// before getStartChat does.
void CallService::answerInvitation(User& callee, const QString& callerHash, bool accepted) {
    callee.invitedBy.clear();
    User* caller = user(callerHash);
    if (!caller || !caller->online) return;
    push(*caller, "getAnswerChatCall", {QVariantMap{{"result", accepted ? 1 : 0}}});
    if (accepted) startChat(*caller, callee);
}

// Each side publishes under its own client hash and plays the other's.
void CallService::startChat(User& caller, User& callee) {
    // Both partners are set before anything is sent, so the two sides already point at each other
    // when the first push goes out.
    caller.partner = callee.clientHash;
    callee.partner = caller.clientHash;
    for (User* side : {&caller, &callee}) {
        const QString other = side == &caller ? callee.clientHash : caller.clientHash;
        push(*side, "getStartChat",
             {QVariantMap{{"publish_key", side->clientHash}, {"play_key", other}}});
        if (side->synthetic) {
            startPublishing(*side);
            QTimer::singleShot(kGreetingDelayMs, this, [this, hash = side->clientHash] {
                User* s = user(hash);
                // The chat may have ended, or the user been removed by reset, within the 1500 ms.
                if (s && !s->partner.isEmpty()) {
                    deliverMessage(*s, QStringLiteral("こんにちは、%1です！").arg(s->handleName));
                }
            });
        }
    }
}

// Clears both sides and stops whatever either of them published, so it does not matter which one
// ends the chat. Only the partner is sent getEndChat. An empty or removed partner hash finds no
// user, and then just this side is cleaned up.
void CallService::endChat(User& u) {
    if (User* partner = user(u.partner)) {
        push(*partner, "getEndChat", {QVariantMap()});
        partner->partner.clear();
        stopPublishing(*partner);
    }
    u.partner.clear();
    stopPublishing(u);
}

// Both sides get the line, the sender's own included; a synthetic partner answers it.
void CallService::deliverMessage(User& from, const QString& msg) {
    push(from, "getMessage", {QVariantMap{{"msg", msg}}});
    User* partner = user(from.partner);
    if (!partner) return;
    push(*partner, "getMessage", {QVariantMap{{"msg", msg}}});
    // Replies only to a real sender. The reply below calls this method again with the synthetic
    // user as sender, and without this check two synthetic partners would answer each other
    // endlessly.
    if (!partner->synthetic || from.synthetic) return;
    QTimer::singleShot(kReplyDelayMs, this, [this, hash = partner->clientHash, msg] {
        User* s = user(hash);
        if (s && !s->partner.isEmpty()) {
            // Quotes at most 60 characters: "abc" comes back after 800 ms as 「abc」ですね。
            deliverMessage(*s, QStringLiteral("「%1」ですね。").arg(msg.left(60)));
        }
    });
}

void CallService::toPartner(const User& u, const QString& name, const QVariantList& args) {
    if (const User* partner = user(u.partner)) push(*partner, name, args);
}

// Sends a remote call to the user's current connection and does nothing for a user without one,
// such as a synthetic user, so callers need not tell the two kinds apart.
void CallService::push(const User& u, const QString& name, const QVariantList& args,
                       int delayMs) {
    QPointer<rtmp::ServerConnection> target = u.connection;
    if (!target) return;
    if (delayMs == 0) {
        target->call(name, args);
        return;
    }
    // A delayed push stays bound to the connection of this moment: if the user signs in on another
    // one meanwhile, the call does not follow.
    QTimer::singleShot(delayMs, this, [target, name, args] {
        if (target) target->call(name, args);
    });
}

// Skips the user it is about and those offline, and sends the record as the single argument.
void CallService::announceToOthers(const User& about, const QString& name,
                                   const QVariantMap& record) {
    for (const User& other : users_) {
        if (other.online && other.clientHash != about.clientHash) push(other, name, {record});
    }
}

void CallService::startPublishing(User& u) {
    // Real users publish from their own client, and a publisher already running is kept.
    if (!u.synthetic || u.publisher) return;
    media::SyntheticPartnerPublisher::Options options;
    // The publisher connects to this same server, where admit asks for the pass key.
    options.connectRecord = {{"passkey", passkey_}};
    u.publisher = new media::SyntheticPartnerPublisher(options, this);
    u.publisher->start(QStringLiteral("rtmp://127.0.0.1:%1/%2").arg(port()).arg(kAppName),
                       u.clientHash);
}

// Deletion waits for the event loop, but the pointer is cleared at once so that startPublishing
// can make a new publisher right away.
void CallService::stopPublishing(User& u) {
    if (!u.publisher) return;
    u.publisher->stop();
    u.publisher->deleteLater();
    u.publisher = nullptr;
}

// Null when the connection has not signed in, has gone offline, or its user is no longer stored.
CallService::User* CallService::userOf(rtmp::ServerConnection* connection) {
    const auto it = signedIn_.constFind(connection);
    return it == signedIn_.constEnd() ? nullptr : user(*it);
}

// The pointer leads into users_, so delayed code keeps the hash and calls this again.
CallService::User* CallService::user(const QString& clientHash) {
    if (clientHash.isEmpty()) return nullptr;
    const auto it = users_.find(clientHash);
    return it == users_.end() ? nullptr : &*it;
}

QVariantMap CallService::userRecord(const User& u) const {
    return {{"handle_name", u.handleName},
            {"comment", u.comment},
            {"sex", u.sex},
            {"client_hash", u.clientHash}};
}

// Joins 16 hex digits, padded with zeros, and a running number: a random value of 0xab with
// counter 7 gives "00000000000000ab7". The loop is needed because clients may register hashes of
// their own choosing.
QString CallService::newClientHash() {
    QString hash;
    do {
        hash = QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, '0') +
               QString::number(++nextUser_);
    } while (users_.contains(hash));
    return hash;
}

void CallService::recordCall(const QJsonObject& entry) {
    calls_.append(entry);
    while (calls_.size() > kMaxRecordedCalls) calls_.removeFirst();
}

void CallService::reset() {
    scripts_.clear();
    calls_ = QJsonArray();
    // Erasing hands back the next iterator, so the loop advances by itself only for the users it
    // keeps.
    for (auto it = users_.begin(); it != users_.end();) {
        if (it->synthetic) {
            // The publisher is a child of the service, not of the user, so erasing the entry alone
            // would leave it running.
            stopPublishing(*it);
            it = users_.erase(it);
        } else {
            it->invitedBy.clear();
            ++it;
        }
    }
}

// Adds the users without announcing them, unlike controlUser, so clients learn of them through
// requestOnlineUsers. Each call makes new hashes and therefore three more users.
void CallService::addDemoUsers() {
    const struct {
        const char* name;
        const char* comment;
        int sex;
        Behaviour behaviour;
    } demo[] = {
        {"ゆい", "ビデオチャットしましょう！", 2, Behaviour::Accept},
        {"はると", "今日は忙しいです", 1, Behaviour::Refuse},
        {"みお", "ねむい…", 2, Behaviour::Ignore},
    };
    for (const auto& d : demo) {
        const QString hash = newClientHash();
        User& u = users_[hash];
        u.clientHash = hash;
        u.handleName = QString::fromUtf8(d.name);
        u.comment = QString::fromUtf8(d.comment);
        u.sex = d.sex;
        u.online = true;
        u.synthetic = true;
        u.behaviour = d.behaviour;
    }
}

bool CallService::handleControl(HttpConnection* connection, const HttpRequest& request) {
    return control_.handle(connection, request);
}

void CallService::addControlRoutes() {
    // The lists are fetched at each request, so they show the state of that moment.
    control_.list(QStringLiteral("calls"), [this] { return calls_; });
    control_.list(QStringLiteral("users"), [this] { return userList(); });
    control_.commands<CallService>(this, {
        {"script", &CallService::controlScript}, {"user", &CallService::controlUser},
        {"push", &CallService::controlPush},     {"invite", &CallService::controlInvite},
        {"close", &CallService::controlClose}});
}

void CallService::controlScript(HttpConnection* connection, const QJsonObject& command) {
    QString call;
    const std::optional<Script> script = CallScript::read(command, call);
    if (!script) {
        ControlJson::respondBad(connection, "unknown call or mode");
        return;
    }
    // Replaces an earlier script for the same call and lasts until reset. A command with nothing
    // but the call name brings back the default success.
    scripts_.insert(call, *script);
    ControlJson::respondOk(connection);
}

// A synthetic user online from now on, announced to everyone signed in.
void CallService::controlUser(HttpConnection* connection, const QJsonObject& command) {
    static const QHash<QString, Behaviour> behaviours{
        {"accept", Behaviour::Accept}, {"refuse", Behaviour::Refuse}, {"ignore", Behaviour::Ignore}};
    const QString behaviour = command.value("behaviour").toString(QStringLiteral("accept"));
    if (!behaviours.contains(behaviour) || users_.size() >= kMaxUsers) {
        ControlJson::respondBad(connection, "behaviour is accept, refuse or ignore");
        return;
    }
    const QString hash = newClientHash();
    User& u = users_[hash];
    u.clientHash = hash;
    u.handleName = text(command.value("handle_name").toString(QStringLiteral("ゆい")));
    u.comment = text(command.value("comment").toString());
    // A missing sex counts as 2 here, while a number such as 7 becomes 1.
    u.sex = sexOf(command.value("sex").toInt(2));
    u.online = true;
    u.synthetic = true;
    u.behaviour = behaviours.value(behaviour);
    announceToOthers(u, "getAddClient", userRecord(u));
    connection->respond(200, "application/json",
                        ControlJson::json(QJsonObject{{"client_hash", hash}}));
}

// Pushes a freely chosen call to one user or to all. Missing args send a call without arguments,
// and a target that matches no one still answers ok.
void CallService::controlPush(HttpConnection* connection, const QJsonObject& command) {
    const QString name = command.value("name").toString();
    const QJsonValue args = command.value("args");
    if (name.isEmpty() || !(args.isArray() || args.isUndefined())) {
        ControlJson::respondBad(connection, "a push is {name, args, target, delay_ms}");
        return;
    }
    const QString target = command.value("target").toString(QStringLiteral("all"));
    // Keeps the delay within 0 to 60000 ms: -5 becomes 0 and 90000 becomes 60000.
    const int delayMs = qBound(0, command.value("delay_ms").toInt(0), kMaxDelayMs);
    for (const User& u : users_) {
        if (target == QLatin1String("all") || u.clientHash == target) {
            push(u, name, args.toArray().toVariantList(), delayMs);
        }
    }
    ControlJson::respondOk(connection);
}

// A synthetic user's invitation of a signed-in user ("invite"), or its giving up ("stop").
void CallService::controlInvite(HttpConnection* connection, const QJsonObject& command) {
    User* from = user(command.value("from").toString());
    User* to = user(command.value("to").toString());
    const QString action = command.value("action").toString(QStringLiteral("invite"));
    if (!from || !from->synthetic || !to || to->synthetic) {
        ControlJson::respondBad(connection, "from is a synthetic user, to a signed-in one");
        return;
    }
    // Any action other than "stop" counts as an invitation.
    if (action == QLatin1String("stop")) {
        if (to->invitedBy == from->clientHash) to->invitedBy.clear();
        push(*to, "getStopChatCall", {QVariantMap{{"client_hash", from->clientHash}}});
    } else {
        // Only the notice is sent here; the chat starts when the invited user accepts with
        // requestAnswerChatCall.
        to->invitedBy = from->clientHash;
        push(*to, "getChatCall",
             {QVariantMap{{"caller_client_hash", from->clientHash},
                          {"caller_handle_name", from->handleName}}});
    }
    ControlJson::respondOk(connection);
}

void CallService::controlClose(HttpConnection* connection, const QJsonObject& command) {
    const QString target = command.value("target").toString(QStringLiteral("all"));
    // The connections are gathered first, because closing one can lead to onClosed, which changes
    // users_ entries. Guarded pointers let the second loop skip any that are gone by their turn.
    QList<QPointer<rtmp::ServerConnection>> chosen;
    for (const User& u : users_) {
        if (u.connection && (target == QLatin1String("all") || u.clientHash == target)) {
            chosen.append(u.connection);
        }
    }
    for (const auto& c : chosen) {
        if (c) c->close();
    }
    ControlJson::respondOk(connection);
}

// Lists offline users too; an empty partner means no chat.
QJsonArray CallService::userList() const {
    QJsonArray list;
    for (const User& u : users_) {
        list.append(QJsonObject{{"client_hash", u.clientHash},
                                {"handle_name", u.handleName},
                                {"online", u.online},
                                {"partner", u.partner},
                                {"synthetic", u.synthetic}});
    }
    return list;
}
