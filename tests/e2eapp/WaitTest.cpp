#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <optional>

#include "CallSessionTest.h"
#include "ShortWait.h"
#include "app/constant/AppConst.h"
#include "app/constant/MsgConst.h"
#include "app/model/RtmpProxy.h"
#include "support/HeldPort.h"

namespace {

using C = AppConst;

// Servers that take a request and never answer it: each wait is bounded by the setting, cut
// short for the step that goes unanswered, and ends in the failure its step already has.
class WaitTest : public CallSessionTest {
protected:
    bool silence(const QString& call) {
        return server_->callControl("script", {{"call", call}, {"mode", "silent"}}).contains("ok");
    }
    // Runs the event loop until a timer of ms started now has fired: by then every wait of
    // that bound started earlier has run out and been handled, however slow the machine.
    static void outlastWaitsOf(int ms) {
        bool fired = false;
        QTimer::singleShot(ms, Qt::PreciseTimer, [&] { fired = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 60000));
    }
    // The sign-in, step by step as the registration screen goes, up to the step that is to
    // fail; true when that step ends in its failure. Only that step's wait is cut short.
    bool signInFailsWith(const QString& failure) {
        const auto step = [&](const QString& request, const QVariantMap& body,
                              const QString& success, const QString& stepFailure) {
            log->clear();
            std::optional<ShortWait> wait;
            if (stepFailure == failure) wait.emplace();
            send(request, body);
            (void)QTest::qWaitFor([&] { return log->count(success) + log->count(failure) > 0; },
                                  10000);
            return log->count(success) > 0;
        };
        send(C::VIEW_CHECK_LOCAL_CLIENT_INFO);
        const bool registered =
            log->last(C::CONTROLLER_SUCCESS_CHECK_CLIENT_INFO).value("isRegistered").toBool();
        const QVariantMap form{{"handle_name", "さくら"}, {"comment", "よろしく"}, {"sex", 2}};
        QVariantMap saved = form;
        saved.insert("isOnStorageData", false);
        send(C::VIEW_SAVE_REGISTER_INFO, saved);
        if (step(C::VIEW_GET_CONNECT_INFO, {}, C::MODEL_SUCCESS_GET_CONNECT_INFO,
                 C::MODEL_FAILED_GET_CONNECT_INFO) &&
            step(C::VIEW_CONNECT_SERVER, {}, C::CONTROLLER_SUCCESS_CONNECT_SERVER,
                 C::MODEL_FAILED_CONNECT_SERVER)) {
            step(registered ? C::VIEW_REQUEST_REGISTER_ONLINE : C::VIEW_REQUEST_ADD_CLIENT, form,
                 registered ? C::MODEL_SUCCESS_REQUEST_REGISTER_ONLINE
                            : C::MODEL_SUCCESS_REGISTER_USER,
                 registered ? C::MODEL_FAILED_REQUEST_REGISTER_ONLINE
                            : C::MODEL_FAILED_REGISTER_USER);
        }
        return log->count(failure) == 1;
    }
};

TEST_F(WaitTest, AConnectInfoServerThatNeverAnswersEndsInTheFailedFetch) {
    ASSERT_TRUE(server_->script("/apps/xml/connect_info.xml", "noanswer"));
    ASSERT_TRUE(signInFailsWith(C::MODEL_FAILED_GET_CONNECT_INFO));
    EXPECT_EQ(log->last(C::MODEL_FAILED_GET_CONNECT_INFO),
              (QVariantMap{{"title", MsgConst::TITLE_FAILED_GET_CONNECT_INFO},
                           {"message", MsgConst::MSG_FAILED_GET_CONNECT_INFO}}));
    EXPECT_EQ(log->count(C::VIEW_CONNECT_SERVER), 0);
}

// A socket that is accepted and never spoken to: the connect does not complete and ends as a
// failed one; a refused socket fails at once, and its wait adds no second failure.
TEST_F(WaitTest, AConnectThatNeverCompletesOrIsRefusedFailsOnce) {
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> taken;
    QObject::connect(&mute, &QTcpServer::newConnection,
                     [&] { taken.append(mute.nextPendingConnection()); });
    const HeldPort closed;
    const quint16 refusing = closed.port();
    const QString original = QString::fromUtf8(server_->fetch("/apps/xml/connect_info.xml"));
    const QString callServer = QStringLiteral("rtmp://127.0.0.1:%1/call").arg(server_->callPort());
    ASSERT_TRUE(original.contains(callServer));
    for (const quint16 port : {mute.serverPort(), refusing}) {
        QString info = original;
        info.replace(callServer, QStringLiteral("rtmp://127.0.0.1:%1/call").arg(port));
        ASSERT_TRUE(server_->script(QJsonObject{
            {"path", "/apps/xml/connect_info.xml"}, {"mode", "success"}, {"body", info}}));
        ASSERT_TRUE(signInFailsWith(C::MODEL_FAILED_CONNECT_SERVER)) << port;
        EXPECT_TRUE(log->last(C::MODEL_FAILED_CONNECT_SERVER).isEmpty());
        EXPECT_FALSE(proxy<RtmpProxy>()->connected());
        outlastWaitsOf(ShortWait::kMs);
        EXPECT_EQ(log->count(C::MODEL_FAILED_CONNECT_SERVER), 1) << port;
    }
    EXPECT_FALSE(taken.isEmpty()) << "the mute server took the socket";
}

TEST_F(WaitTest, UnansweredSignInCallsEndInTheirFailures) {
    ASSERT_TRUE(silence("requestAddClient"));
    ASSERT_TRUE(signInFailsWith(C::MODEL_FAILED_REGISTER_USER));
    EXPECT_EQ(log->last(C::MODEL_FAILED_REGISTER_USER).value("message"),
              MsgConst::MSG_CONNECT_ERROR);

    // A stored account is announced online instead.
    ASSERT_TRUE(server_->callControl("script", {{"call", "requestAddClient"}, {"mode", "success"}})
                    .contains("ok"));
    ASSERT_TRUE(signIn());
    ASSERT_TRUE(silence("requestRegisterOnline"));
    ASSERT_TRUE(signInFailsWith(C::MODEL_FAILED_REQUEST_REGISTER_ONLINE));
    EXPECT_EQ(log->last(C::MODEL_FAILED_REQUEST_REGISTER_ONLINE),
              (QVariantMap{{"title", MsgConst::TITLE_FAILED_REQUEST_REGISTER_ONLINE},
                           {"message", MsgConst::MSG_CONNECT_ERROR}}));
}

// Each call the screens wait on, silenced: its own failure comes once, and the connection stays.
TEST_F(WaitTest, UnansweredCallsEndInTheirOwnFailureOnce) {
    ASSERT_TRUE(signIn());
    const struct {
        const char* call;
        QString request;
        QVariantMap body;
        QString failure;
    } cases[] = {
        {"requestOnlineUsers",
         C::VIEW_REQUEST_ONLINE_USERS,
         {},
         C::MODEL_FAILED_REQUEST_ONLINE_USERS},
        {"requestOffline", C::VIEW_REQUEST_OFFLINE, {}, C::MODEL_FAILED_REQUEST_OFFLINE},
        {"requestSendReport",
         C::VIEW_REQUEST_SEND_REPORT,
         {{"msg", "迷惑"}},
         C::MODEL_FAILED_REQUEST_SEND_REPORT},
        {"requestChatCall",
         C::VIEW_REQUEST_CHAT_CALL,
         {{"answer_client_hash", "x"}},
         C::MODEL_FAILED_REQUEST_CHAT_CALL},
        {"requestStopChatCall",
         C::VIEW_REQUEST_STOP_CHAT_CALL,
         {{"answer_client_hash", "x"}},
         C::MODEL_FAILED_REQUEST_STOP_CHAT_CALL},
        {"requestSendMessage",
         C::VIEW_REQUEST_SEND_MESSAGE,
         {{"msg", "やあ"}},
         C::MODEL_FAILED_SEND_MESSAGE},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(silence(c.call)) << c.call;
        log->clear();
        {
            const ShortWait wait;
            send(c.request, c.body);
        }
        ASSERT_TRUE(waitForServerCall(c.call)) << c.call;
        ASSERT_TRUE(waitFor(c.failure)) << c.call;
        EXPECT_EQ(log->last(c.failure).value("message"), MsgConst::MSG_CONNECT_ERROR) << c.call;
        outlastWaitsOf(ShortWait::kMs);
        EXPECT_EQ(log->count(c.failure), 1) << c.call;
        EXPECT_TRUE(proxy<RtmpProxy>()->connected()) << c.call;
    }
}

// The answers that come in time end their waits: nothing fails after them.
TEST_F(WaitTest, AnswersInTimeLeaveNoFailureBehind) {
    ASSERT_TRUE(signIn());
    {
        const ShortWait wait;
        send(C::VIEW_REQUEST_ONLINE_USERS);
    }
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS));
    outlastWaitsOf(ShortWait::kMs);
    for (const QString& name : log->names())
        EXPECT_FALSE(name.startsWith("model_failed")) << name.toStdString();
}

}  // namespace
