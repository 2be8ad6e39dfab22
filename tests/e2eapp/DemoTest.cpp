/*
 * Runs calls against a server started with --demo, whose synthetic users exist without any test
 * adding them. Each test signs in, requests the online list and looks up a user's client_hash by
 * handle name before inviting. The last logged list is the lookup's source, so the list must have
 * arrived first.
 */
#include <QTest>

#include "CallSessionTest.h"
#include "app/constant/AppConst.h"
#include "app/constant/UserListBody.h"

namespace {

using C = AppConst;

// The demo's call server: its synthetic users are online from the start, and the one who
// accepts talks back with a moving picture and text lines.
class DemoTest : public CallSessionTest {
protected:
    static void SetUpTestSuite() { startServer({QStringLiteral("--demo")}); }
    void SetUp() override { boot(); }  // the demo users stay: no reset

    // Reads the newest logged user list; an unlisted name, or no list yet, gives an empty string.
    QString hashOf(const QString& handleName) {
        for (const QVariant& user : UserListBody::users(log->last(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS))) {
            if (user.toMap().value("handle_name") == handleName) {
                return user.toMap().value("client_hash").toString();
            }
        }
        return {};
    }
};

TEST_F(DemoTest, TheAcceptingUserTalksBackWithPictureAndText) {
    ASSERT_TRUE(signIn());
    send(C::VIEW_REQUEST_ONLINE_USERS);
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS));
    EXPECT_EQ(UserListBody::users(log->last(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS)).size(), 3);
    const QString yui = hashOf(QStringLiteral("ゆい"));
    ASSERT_FALSE(yui.isEmpty());
    ASSERT_TRUE(invite(yui));
    ASSERT_TRUE(waitFor(C::MODEL_SHOW_VIDEO_CHAT_VIEW));
    startVideoChat();
    auto* played = log->last(C::MODEL_SUCCESS_PLAY).value("nsPlay").value<rtmp::NetStream*>();
    ASSERT_NE(played, nullptr);
    // The player hangs on the stream taken from the play notification, and three frames rule out a
    // single still picture.
    media::StreamPlayer picture(*played);
    EXPECT_TRUE(QTest::qWaitFor([&] { return picture.videoSink().frameCount() >= 3; }, 15000));
    EXPECT_TRUE(waitFor(C::MODEL_GET_MESSAGE));
}

TEST_F(DemoTest, TheOthersRefuseOrNeverAnswer) {
    ASSERT_TRUE(signIn());
    send(C::VIEW_REQUEST_ONLINE_USERS);
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS));
    ASSERT_TRUE(invite(hashOf(QStringLiteral("はると"))));
    EXPECT_TRUE(waitFor(C::MODEL_DENY_GET_ANSWER_CHAT_CALL));
    ASSERT_TRUE(invite(hashOf(QStringLiteral("みお"))));
    QTest::qWait(1000);
    EXPECT_EQ(log->count(C::MODEL_ACCEPT_GET_ANSWER_CHAT_CALL), 0);
    // Still one: the refusal counted is the first user's, so the second invitation brought neither
    // answer.
    EXPECT_EQ(log->count(C::MODEL_DENY_GET_ANSWER_CHAT_CALL), 1);
}

}  // namespace
