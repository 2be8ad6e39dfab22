#include "AudienceSessionFixture.h"

#ifdef PELIVO_DEVSERVER

#include <QTest>

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_ChatView.h"
#include "mvc/Facade.h"

namespace {

using A = Aud_AppConst;

// A failure the service really gives, and whether it ends the viewer's session. A fatal one
// ends it at once, without an end request; an ignored one leaves the session where it is.
struct FailureCase {
    const char* name;
    // Scripts the service before the launch.
    void (*script)(AudienceSessionFixture&);
    // Brings the session to the failing step once launched; none for the join itself.
    void (*act)(AudienceSessionFixture&);
    QString failure;
    bool fatal;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

void refuse(AudienceSessionFixture& t, const char* call) {
    ASSERT_TRUE(t.dev.roomControl("script", {{"call", call}, {"mode", "failed"}}));
}

void joined(AudienceSessionFixture& t) {
    ASSERT_EQ(t.callsOf("requestStartChat").size(), 1);
}

class AudienceFailureTest : public AudienceSessionFixture,
                            public ::testing::WithParamInterface<FailureCase> {
protected:
    // A round trip on the same connection: once its answer is in, every answer to an earlier
    // call is in too. A point-info request once the viewer is in the room; before then only a
    // call of the join goes out (RoomJoinGate), so the join's first one.
    void fence() {
        const bool inRoom = journal->count(A::MODEL_GET_ADD_MY_CLIENT) > 0;
        const QString succeeded =
            inRoom ? A::MODEL_SUCCESS_REQUEST_POINT_INFO : A::MODEL_SUCCESS_REQUEST_ONLINE_CLIENT;
        const QString failed =
            inRoom ? A::MODEL_FAILED_REQUEST_POINT_INFO : A::MODEL_FAILED_REQUEST_ONLINE_CLIENT;
        const int answers = journal->count(succeeded) + journal->count(failed);
        core->sendNotification(inRoom ? A::VIEW_REQUEST_POINT_INFO : A::VIEW_REQUEST_ONLINE_CLIENT);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return journal->count(succeeded) + journal->count(failed) > answers; }, kWaitMs));
    }
};

TEST_P(AudienceFailureTest, FatalOnesEndTheSessionIgnoredOnesLeaveItRunning) {
    announcePerformerOnJoin();
    GetParam().script(*this);
    launch();
    if (GetParam().act) GetParam().act(*this);
    ASSERT_TRUE(waitForHeard(GetParam().failure)) << GetParam().failure.toStdString();
    if (GetParam().fatal) {
        ASSERT_TRUE(waitForEndScreen());
        // A leave saves its reason before its request; a failure saves none.
        EXPECT_EQ(journal->count(A::VIEW_SAVE_END_REASON), GetParam().failure == A::MODEL_FAILED_REQUEST_END_CHAT ? 1 : 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dev.roomConnections().isEmpty(); }, kWaitMs));
        EXPECT_EQ(fakeRuntime.quitCount(), 0);
        return;
    }
    fence();
    EXPECT_EQ(journal->count(A::VIEW_SHOW_END_VIEW), 0);
    EXPECT_NE(qobject_cast<Aud_ChatView*>(navigator.activeView()), nullptr);
    EXPECT_EQ(dev.roomConnections().size(), 1);
    EXPECT_TRUE(callsOf("requestEndChat", 0).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, AudienceFailureTest,
    ::testing::Values(
        FailureCase{"AppInfoRefused",
                    [](AudienceSessionFixture& t) {
                        ASSERT_TRUE(
                            t.dev.script("/sp/audience/app/chat/php/get_app_info.php", "failed"));
                    },
                    nullptr, A::MODEL_FAILED_GET_APP_INFO, true},
        FailureCase{"OnlineClientRefused",
                    [](AudienceSessionFixture& t) { refuse(t, "requestOnlineClient"); }, nullptr,
                    A::MODEL_FAILED_REQUEST_ONLINE_CLIENT, true},
        FailureCase{"FunctionalActivityRefused",
                    [](AudienceSessionFixture& t) { refuse(t, "requestFunctionalActivity"); },
                    nullptr, A::MODEL_FAILED_REQUEST_FUNCTIONAL_ACTIVITY, true},
        FailureCase{"AddClientRefused",
                    [](AudienceSessionFixture& t) { refuse(t, "requestAddClient"); }, nullptr,
                    A::MODEL_FAILED_REQUEST_ADD_CLIENT, true},
        FailureCase{"StartChatRefused",
                    [](AudienceSessionFixture& t) { refuse(t, "requestStartChat"); }, nullptr,
                    A::MODEL_FAILED_REQUEST_START_CHAT, true},
        FailureCase{"ConnectionDropped", [](AudienceSessionFixture&) {},
                    [](AudienceSessionFixture& t) {
                        joined(t);
                        ASSERT_TRUE(t.dev.roomControl(
                            "close", {{"target", t.kViewerRoomUser}, {"mode", "drop"}}));
                    },
                    A::MODEL_FAILED_CONNECT_SERVER, true},
        FailureCase{"EndChatRefused",
                    [](AudienceSessionFixture& t) { refuse(t, "requestEndChat"); },
                    [](AudienceSessionFixture& t) {
                        joined(t);
                        t.harness.acceptAudienceExit();
                    },
                    A::MODEL_FAILED_REQUEST_END_CHAT, true},
        FailureCase{"NgWordRefused",
                    [](AudienceSessionFixture& t) { refuse(t, "requestNGWord"); }, nullptr,
                    A::MODEL_FAILED_REQUEST_NG_WORD, false},
        FailureCase{"PointInfoRefused",
                    [](AudienceSessionFixture& t) { refuse(t, "requestPointInfo"); }, nullptr,
                    A::MODEL_FAILED_REQUEST_POINT_INFO, false},
        FailureCase{"PlayKeyRefused",
                    [](AudienceSessionFixture& t) { refuse(t, "requestPlayKey"); },
                    [](AudienceSessionFixture& t) {
                        joined(t);
                        t.broadcast("getMovePeep", {{"room_user_hash", t.kViewerRoomUser}});
                    },
                    A::MODEL_FAILED_REQUEST_PLAY_KEY, false},
        FailureCase{"ImageQualityRefused",
                    [](AudienceSessionFixture& t) { refuse(t, "requestChangeImageQuality"); },
                    [](AudienceSessionFixture& t) {
                        joined(t);
                        t.harness.clickPartnerQuality(false);
                    },
                    A::MODEL_FAILED_REQUEST_CHANGE_IMAGE_QUALITY, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif
