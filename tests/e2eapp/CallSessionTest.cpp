/*
 * Carries out the sign-in, invitation and server checks that the call tests are built from. One
 * server lives for the whole suite; it is reset and the core booted anew before each test. The
 * app's progress is read from the notification log, the server's from its record of received
 * calls, and signIn comes first because it opens the connection to the call server.
 */
#include "CallSessionTest.h"

#include <QJsonDocument>
#include <QTest>

#include "app/constant/AppConst.h"
#include "app/model/AccountVoProxy.h"

namespace {
constexpr int kWaitMs = 10000;
using C = AppConst;
}  // namespace

// True means the stream was requested, not that a picture arrived; waitForFrames tells that. If
// the connection is not up in time, nothing is requested.
bool CallStreamViewer::play(quint16 callPort, const QString& name) {
    connection_.connect(QStringLiteral("rtmp://127.0.0.1:%1/call").arg(callPort),
                        {QVariantMap{{"passkey", AppConst::PASSKEY()}}});
    if (!QTest::qWaitFor([&] { return connection_.connected(); }, kWaitMs)) return false;
    stream_.play(name);
    return true;
}

// Counts the frames the sink has had so far, so asking for more of a running stream means adding
// to the current count.
bool CallStreamViewer::waitForFrames(int frames, int timeoutMs) {
    return QTest::qWaitFor([&] { return player_.videoSink().frameCount() >= frames; },
                           timeoutMs);
}

void CallSessionTest::startServer(const QStringList& arguments) {
    // Stored before the start is asserted, so TearDownTestSuite frees the process even when the
    // start fails.
    server_ = new DevserverProcess;
    ASSERT_TRUE(server_->start(arguments));
    qputenv("PELIVO_CONNECT_INFO_HOST", server_->connectInfoHost().toLatin1());
    qputenv("PELIVO_TRUSTED_CA_FILE", DevserverProcess::trustedCaFile().toLocal8Bit());
}

void CallSessionTest::TearDownTestSuite() {
    // The variables belong to the whole test process, so left in place they would point later
    // suites at a server that is gone.
    qunsetenv("PELIVO_CONNECT_INFO_HOST");
    qunsetenv("PELIVO_TRUSTED_CA_FILE");
    delete server_;
    server_ = nullptr;
}

void CallSessionTest::SetUp() {
    ASSERT_TRUE(server_->reset());
    boot();
}

void CallSessionTest::send(const QString& name, const QVariantMap& body) {
    core->sendNotification(name, body);
}

bool CallSessionTest::signIn(const QString& handleName, const QString& comment, int sex) {
    send(C::VIEW_CHECK_LOCAL_CLIENT_INFO);
    // Read straight after the send, without a wait, so the check has to be answered during the
    // send itself. A body without isRegistered reads as false and leads down the first-time path.
    const bool registered =
        log->last(C::CONTROLLER_SUCCESS_CHECK_CLIENT_INFO).value("isRegistered").toBool();
    const QVariantMap form{{"handle_name", handleName}, {"comment", comment}, {"sex", sex}};
    QVariantMap saved = form;
    saved.insert("isOnStorageData", false);
    send(C::VIEW_SAVE_REGISTER_INFO, saved);
    send(C::VIEW_GET_CONNECT_INFO);
    if (!waitFor(C::MODEL_SUCCESS_GET_CONNECT_INFO)) return false;
    send(C::VIEW_CONNECT_SERVER);
    if (!waitFor(C::CONTROLLER_SUCCESS_CONNECT_SERVER)) return false;
    // The request and the answer to wait for are picked by the same flag and must stay paired, or
    // the wait runs out although the server replied.
    const QString answered =
        registered ? C::MODEL_SUCCESS_REQUEST_REGISTER_ONLINE : C::MODEL_SUCCESS_REGISTER_USER;
    send(registered ? C::VIEW_REQUEST_REGISTER_ONLINE : C::VIEW_REQUEST_ADD_CLIENT, form);
    if (!waitFor(answered)) return false;
    // The second save uses the server's answer instead of the form, and now marks it as being on
    // storage.
    QVariantMap answer = log->last(answered);
    answer.insert("isOnStorageData", true);
    send(C::VIEW_SAVE_REGISTER_INFO, answer);
    return true;
}

QString CallSessionTest::addUser(const QString& behaviour, const QString& handleName) {
    const QByteArray reply = server_->callControl(
        "user", {{"behaviour", behaviour}, {"handle_name", handleName}, {"sex", 2}});
    // A reply that is not a JSON object gives an empty hash instead of an error.
    return QJsonDocument::fromJson(reply).object().value("client_hash").toString();
}

bool CallSessionTest::invite(const QString& clientHash) {
    // Counting first keeps an earlier invitation's answer from passing for this one: with one
    // already logged, the wait is for two.
    const int before = log->count(C::MODEL_SUCCESS_REQUEST_CHAT_CALL);
    send(C::VIEW_REQUEST_CHAT_CALL, {{"answer_client_hash", clientHash}});
    return waitFor(C::MODEL_SUCCESS_REQUEST_CHAT_CALL, before + 1);
}

void CallSessionTest::startVideoChat() {
    send(C::VIEW_PUBLISH_START);
    send(C::VIEW_PUBLISH_VIDEO);
    send(C::VIEW_PUBLISH_AUDIO);
    send(C::VIEW_PLAY_START);
}

QJsonArray CallSessionTest::callsNamed(const QString& call) {
    QJsonArray named;
    // Asks the server again on each call, so a result is a snapshot and waitForServerCall can poll
    // it.
    for (const QJsonValue& entry : server_->callCalls()) {
        if (entry.toObject().value("call").toString() == call) named.append(entry);
    }
    return named;
}

// The control calls block without spinning the event loop, so the loop is spun between them.
bool CallSessionTest::waitForServerCall(const QString& call, int count) {
    return QTest::qWaitFor([&] { return callsNamed(call).size() >= count; }, kWaitMs);
}

QString CallSessionTest::ownHash() const {
    return proxy<AccountVoProxy>()->vo.clientHash;
}
