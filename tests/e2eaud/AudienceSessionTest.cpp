/*
 * Follows a joined viewer's session through its later life: moving into a two-shot, hearing
 * another viewer, a refused present, the ways a session ends and the link on the end screen. Each
 * test joins through the fixture, triggers one change by a broadcast, a notification or the
 * harness, and then checks the calls the room server received together with the journal. Where
 * several launches, triggers or addresses share one course, a table of cases supplies the
 * differences. Checks that something did not happen follow an event that would have come later.
 */
#include "AudienceSessionFixture.h"

#ifdef PELIVO_DEVSERVER

#include <QSignalSpy>
#include <QTest>

#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "aud/model/Aud_SystemParamProxy.h"
#include "aud/view/component/Aud_ChatView.h"
#include "mvc/Facade.h"
#include "platform/media/StreamPlayer.h"
#include "platform/rtmp/NetStream.h"

namespace {

using A = Aud_AppConst;

const QString kOtherViewerRoomUser = QStringLiteral("other-room-user");

class AudienceSessionTest : public AudienceSessionFixture {
public:
    Aud_RtmpProxy& rtmp() { return *core->retrieveProxy<Aud_RtmpProxy>(Aud_RtmpProxy::NAME); }
    // Read from the core, so it still answers after the end screen has replaced the room, but
    // needs a launch first.
    int endReason() {
        return core->retrieveProxy<Aud_SystemParamProxy>(Aud_SystemParamProxy::NAME)
            ->vo.endReason;
    }
    // The server's end of a regular leave: the end request, the deletion and the offline
    // request, then the end screen.
    void expectRegularEnd() {
        EXPECT_EQ(callsOf("requestEndChat").size(), 1);
        EXPECT_EQ(callsOf("requestDelClient").size(), 1);
        EXPECT_EQ(callsOf("requestOfflineClient").size(), 1);
        EXPECT_TRUE(waitForEndScreen());
        // Waits until the room has no connection left, which suits tests without
        // publishPerformerStream: its publisher keeps a connection of its own until TearDown.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dev.roomConnections().isEmpty(); }, kWaitMs));
    }
};

// The viewer's move into a two-shot, whether the launch was already a two-shot or a peep:
// the microphone goes out at once, the camera once one is picked.
struct TwoShotCase {
    const char* name;
    QString chatMode;
    // The notification the join must send exactly once for this chat mode.
    QString modeBroadcast;
};

// Lets the test framework print a case by its name instead of dumping its bytes.
void PrintTo(const TwoShotCase& c, std::ostream* os) { *os << c.name; }

class AudienceTwoShotTest : public AudienceSessionTest,
                            public ::testing::WithParamInterface<TwoShotCase> {};

TEST_P(AudienceTwoShotTest, PublishesTheMicrophoneAtOnceAndTheCameraOncePicked) {
    publishPerformerStream(kPerformerKey);
    join({{"chat_mode", GetParam().chatMode}});
    EXPECT_EQ(journal->count(GetParam().modeBroadcast), 1);
    EXPECT_EQ(callsOf("requestStartChat")[0]["chat_mode"].toInt(), GetParam().chatMode.toInt());

    media::StreamPlayer* performer = watch(rtmp().playNs());
    // Carrying the viewer's own room user makes this its own move. The same broadcast with another
    // viewer's room user ends the session, as the OtherViewerMovedIntoATwoShot case shows.
    broadcast("getMoveTwoshot", {{"room_user_hash", kViewerRoomUser}});
    ASSERT_EQ(callsOf("requestPlayKey").size(), 1);
    const QList<QJsonObject> publishKeys = callsOf("requestPublishKey");
    ASSERT_EQ(publishKeys.size(), 1);
    ASSERT_TRUE(waitForHeard(A::MODEL_PUBLISHED));
    const QList<QJsonObject> micStatus = callsOf("requestStatusMic");
    ASSERT_EQ(micStatus.size(), 1);
    EXPECT_EQ(micStatus[0]["status"].toInt(), A::DEVICE_ON);
    // Looked at after the microphone status has arrived, so a camera status sent along with it
    // would have had its chance to show.
    EXPECT_TRUE(callsOf("requestStatusCamera", 0).isEmpty());
    EXPECT_EQ(journal->count(A::VIEW_ATTACH_CAMERA_TO_STREAM), 0);
    EXPECT_GE(framesOn(performer, 2), 2);

    // From here on the camera joins the stream already published; the counts of 0 above become 1.
    harness.pickCamera(0);
    const QList<QJsonObject> cameraStatus = callsOf("requestStatusCamera");
    ASSERT_EQ(cameraStatus.size(), 1);
    EXPECT_EQ(cameraStatus[0]["status"].toInt(), A::DEVICE_ON);
    EXPECT_EQ(journal->count(A::VIEW_ATTACH_CAMERA_TO_STREAM), 1);
    EXPECT_EQ(journal->count(A::VIEW_SHOW_END_VIEW), 0);
}

// The last argument turns the case name into the end of the test's name, so names may hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Launches, AudienceTwoShotTest,
    ::testing::Values(TwoShotCase{"LaunchedInATwoShot", "4", A::VIEW_SET_TWO_SHOT_MODE},
                      TwoShotCase{"MovedFromPeep", "6", A::VIEW_SET_PEEP_MODE}),
    [](const auto& info) { return std::string(info.param.name); });

// What ends a running session, and how the viewer leaves it.
struct EndCase {
    const char* name;
    // A plain function pointer, so the cases can use lambdas without captures; what they need
    // comes through the test passed in.
    void (*act)(AudienceSessionTest&);
    // The reason kept in the core after the end, 0 where the trigger stores none. It can differ
    // from the reason sent with the end request.
    int savedReason;
    // An invalid QVariant stands for a request without a reason, since value() returns one for a
    // missing key.
    QVariant endRequestReason;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class AudienceEndTest : public AudienceSessionTest,
                        public ::testing::WithParamInterface<EndCase> {};

TEST_P(AudienceEndTest, EndsThroughTheServerToTheEndScreen) {
    join();
    // Brings the viewer into the peep first, so that the end meets a session which has already
    // asked for its play key.
    broadcast("getMovePeep", {{"room_user_hash", kViewerRoomUser}});
    ASSERT_EQ(callsOf("requestPlayKey").size(), 1);
    GetParam().act(*this);
    expectRegularEnd();
    EXPECT_EQ(endReason(), GetParam().savedReason);
    const auto request = journal->last(A::VIEW_REQUEST_END_CHAT);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->value("reason"), GetParam().endRequestReason);
    // A later end trigger asks for no second end; the server, whose connection has gone
    // (expectRegularEnd), could hear none anyway.
    harness.acceptAudienceExit();
    // Delivers queued events, so that a second end request would be in the journal before it is
    // counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(journal->count(A::VIEW_REQUEST_END_CHAT), 1);
    EXPECT_EQ(callsOf("requestEndChat").size(), 1);
    EXPECT_EQ(fakeRuntime.quitCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, AudienceEndTest,
    ::testing::Values(
        EndCase{"ConfirmedExit",
                [](AudienceSessionTest& t) {
                    // Refusing first and asking again shows that a refused confirmation neither
                    // ends the session nor blocks the next one. A failed assertion in here leaves
                    // just the lambda, and the test goes on to expectRegularEnd.
                    t.harness.clickExit();
                    ASSERT_TRUE(t.popups.click("Aud_ConfirmDialog", "no_btn"));
                    t.harness.clickExit();
                    ASSERT_TRUE(t.popups.click("Aud_ConfirmDialog", "yes_btn"));
                },
                A::REASON_EXIT_AUDIENCE, A::REASON_EXIT_AUDIENCE},
        EndCase{"OtherViewerMovedIntoATwoShot",
                [](AudienceSessionTest& t) {
                    t.broadcast("getMoveTwoshot", {{"room_user_hash", kOtherViewerRoomUser}});
                },
                0, A::REASON_OTHER_AUDIENCE_MOVE_TWO_SHOT},
        EndCase{"PerformerDeleted",
                [](AudienceSessionTest& t) {
                    // member_type 1 and the performer's room user say that it is the performer who
                    // has gone, not a viewer.
                    t.broadcast("getDelClient",
                                {{"room_user_hash", t.kPerformerRoomUser}, {"member_type", 1}});
                },
                0, QVariant()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudienceSessionTest, ExitConfirmationAsksBeforeAnythingReachesTheServer) {
    join();
    harness.clickExit();
    ASSERT_EQ(journal->count(A::VIEW_SHOW_CONFIRM_EXIT), 1);
    ASSERT_TRUE(popups.click("Aud_ConfirmDialog", "no_btn"));
    EXPECT_EQ(popups.find("Aud_ConfirmDialog"), nullptr);
    EXPECT_EQ(journal->count(A::VIEW_REFUSE_CONFIRM_EXIT), 1);
    // A call that follows on the same connection: once it is there, a leave would be too.
    harness.clickPartnerQuality(true);
    ASSERT_EQ(callsOf("requestChangeImageQuality").size(), 1);
    EXPECT_TRUE(callsOf("requestEndChat", 0).isEmpty());
    EXPECT_NE(qobject_cast<Aud_ChatView*>(navigator.activeView()), nullptr);
}

TEST_F(AudienceSessionTest, BackgroundTimeOutLeavesAndQuitsWithoutWaitingForTheServer) {
    join();
    // The server stays silent on the end request, so a quit that waited for its answer would not
    // come. The quit count is therefore read right after the time-out, without a wait.
    ASSERT_TRUE(dev.roomControl("script", {{"call", "requestEndChat"}, {"mode", "silent"}}));
    harness.timeOutInBackground();
    EXPECT_EQ(fakeRuntime.quitCount(), 1);
    EXPECT_EQ(endReason(), A::REASON_EXIT_AUDIENCE);
    EXPECT_EQ(callsOf("requestEndChat").size(), 1);
}

TEST_F(AudienceSessionTest, AnotherViewersVoiceIsPlayedWhenTheServerOpensIt) {
    publishPerformerStream(kPerformerKey);
    // The key is built like kPerformerKey, "live_" followed by the room user. Both streams are up
    // before the join, so either can be played as soon as its key arrives.
    publishPerformerStream("live_" + kOtherViewerRoomUser);
    join();
    media::StreamPlayer* performer = watch(rtmp().playNs());
    broadcast("getMovePeep", {{"room_user_hash", kViewerRoomUser}});
    ASSERT_TRUE(waitForHeard(A::MODEL_GET_PLAY_KEY));
    rtmp::NetStream* voice = rtmp().voiceNs();
    ASSERT_NE(voice, nullptr);
    // Attached before the broadcast that opens the voice, so that no early sound is missed.
    QSignalSpy sound(voice, &rtmp::NetStream::audioReceived);

    broadcast("getMoveMultiVoice",
              {{"room_user_hash", kOtherViewerRoomUser}, {"type", A::AUDIENCE_VOICE_TYPE_ALL}});
    // Two calls are awaited because the first is the performer's, from the move into the peep; the
    // voice's is at index 1.
    const QList<QJsonObject> playKeys = callsOf("requestPlayKey", 2);
    ASSERT_EQ(playKeys.size(), 2);
    EXPECT_EQ(playKeys[1]["room_user_hash"].toString(), kOtherViewerRoomUser);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sound.count() >= 3; }, kWaitMs));
    // The performer's stream plays on, the voice never took its place.
    EXPECT_EQ(journal->count(A::MODEL_GET_PLAY_KEY), 1);
    // Pictures must keep coming after the voice started: with 5 so far, the next line waits for 7
    // and needs more than 6.
    const qint64 before = framesOn(performer, 1);
    EXPECT_GT(framesOn(performer, before + 2), before + 1);
}

TEST_F(AudienceSessionTest, RefusedPresentForTooFewPointsLeavesTheSessionAsItWas) {
    join();
    ASSERT_TRUE(dev.roomControl(
        "script", {{"call", "requestSendPresent"}, {"mode", "failed"}, {"fields", QJsonObject{{"reason", 7}}}}));
    // Sends the choice of a present directly, without opening the popup, so this covers the
    // session's part alone.
    core->sendNotification(A::VIEW_CLICK_PRESENT_POINT, {{"point", "present_b"}});
    const QList<QJsonObject> presents = callsOf("requestSendPresent");
    ASSERT_EQ(presents.size(), 1);
    EXPECT_EQ(presents[0]["point"].toString(), "present_b");
    EXPECT_EQ(presents[0]["audience_room_user_hash"].toString(), kViewerRoomUser);
    EXPECT_EQ(presents[0]["publisher_room_user_hash"].toString(), kPerformerRoomUser);
    ASSERT_TRUE(waitForHeard(A::MODEL_FAILED_REQUEST_SEND_PRESENT));
    EXPECT_EQ(journal->last(A::MODEL_FAILED_REQUEST_SEND_PRESENT)->value("reason").toInt(), 7);
    EXPECT_EQ(journal->count(A::VIEW_SHOW_END_VIEW), 0);
    // The one connection is the viewer's own, as no performer stream is published here.
    EXPECT_EQ(dev.roomConnections().size(), 1);
}

// The end screen's top link opens the site's return page, only within the site root's
// origin.
struct ReturnCase {
    const char* name;
    // Appended to the site root as plain text. After a root that ends in its host or port,
    // "@evil.example/top" turns what stands before the @ into user info and makes evil.example the
    // host.
    QString returnUrl;
    bool opens;
};

void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

class AudienceReturnPageTest : public AudienceSessionTest,
                               public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(AudienceReturnPageTest, TopLinkOfTheEndScreen) {
    join({{"return_url", GetParam().returnUrl}});
    harness.clickExit();
    ASSERT_TRUE(popups.click("Aud_ConfirmDialog", "yes_btn"));
    ASSERT_TRUE(waitForEndScreen());
    auto* label = navigator.activeView()->findChild<QWidget*>("label");
    ASSERT_NE(label, nullptr);
    // The screen is complete once its exit button shows.
    auto* exit = navigator.activeView()->findChild<QWidget*>("exit_btn");
    ASSERT_TRUE(QTest::qWaitFor([&] { return exit->isVisible(); }, kWaitMs));
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    // A refused address must open nothing at all, while an accepted one must open once, as the
    // site root followed by the return address with its query kept.
    if (GetParam().opens) {
        ASSERT_EQ(fakeRuntime.openedUrls().size(), 1u);
        EXPECT_EQ(fakeRuntime.openedUrls()[0].toString(), dev.siteRoot() + GetParam().returnUrl);
    } else {
        EXPECT_TRUE(fakeRuntime.openedUrls().empty());
    }
    // Following the link, or refusing to, leaves the app running.
    EXPECT_EQ(fakeRuntime.quitCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    ReturnUrls, AudienceReturnPageTest,
    ::testing::Values(ReturnCase{"PageOfTheSite", "/top?from=chat", true},
                      ReturnCase{"OtherHostByUserInfo", "@evil.example/top", false},
                      ReturnCase{"OtherPort", ":1/top", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif
