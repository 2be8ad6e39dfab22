#include <QJsonDocument>
#include <QTest>

#include "PubSessionTest.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"

using C = Pub_AppConst;

namespace {

// Stands in for the main video widget: it starts decoding the stream it is handed at once,
// before any of its messages can arrive.
class MainVideo : public mvc::Mediator {
public:
    MainVideo() : Mediator(QStringLiteral("MainVideoStandIn")) {}
    QStringList listNotificationInterests() const override {
        return {C::CONTROLLER_ATTACH_STREAM_TO_MAIN_VIDEO};
    }
    void handleNotification(const mvc::Notification& n) override {
        // A notification that carries no stream pointer gives null here and leaves the current
        // player in place; a further stream replaces the player.
        if (auto* stream = n.value(QStringLiteral("stream")).value<rtmp::NetStream*>()) {
            player = std::make_unique<media::StreamPlayer>(*stream);
        }
    }
    // Reads as zero until a stream has been attached, so a wait may poll it at any moment.
    qint64 frames() const { return player ? player->videoSink().frameCount() : 0; }

    // The player is owned here, while the stream behind it is borrowed from the notification and
    // not deleted by this class.
    std::unique_ptr<media::StreamPlayer> player;
};

// The main video plays a stream whose picture moves.
void expectMovingPicture(const MainVideo& mainVideo) {
    // A fatal assertion leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(mainVideo.player);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainVideo.frames() >= 5; }, kWaitMs))
        << mainVideo.frames();
    // The frame count alone would also rise for a frozen picture decoded again and again, so a
    // later frame has to differ from this one.
    const QImage first = mainVideo.player->videoSink().lastFrame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainVideo.player->videoSink().lastFrame() != first; },
                                kWaitMs));
}

struct TwoShotCase {
    const char* name;
    // Empty: the stand-in's partner moves the performer itself.
    const char* moveBroadcast;
    // The mode expected on the performer's own client record once the move is done.
    int chatMode;
};

class TwoShotTest : public PubSessionTest, public ::testing::WithParamInterface<TwoShotCase> {};

TEST_P(TwoShotTest, MovesInPlaysThePartnerAndSendsCameraAndMicrophone) {
    prepare();
    auto mainVideo = std::make_shared<MainVideo>();
    core->registerMediator(mainVideo);
    startWaiting(C::PUBLISHER_MEET_OFF);
    const QString me = roomUserHash();
    const bool ownMove = QByteArray(GetParam().moveBroadcast).size() > 0;

    // The partner announces itself; for the premium two-shot the stand-in's own move comes
    // only long after the test's.
    ASSERT_TRUE(dev.roomControl("partner", {{"delay_ms", ownMove ? 60000 : 0}}));
    // The move sent below names partner-1, so the test first waits for the announcement that a
    // client was added.
    ASSERT_TRUE(waitFor(C::MODEL_GET_ADD_CLIENT));
    if (ownMove) {
        ASSERT_TRUE(dev.roomControl(
            "broadcast", {{"name", GetParam().moveBroadcast},
                          {"args", QJsonArray{QJsonObject{{"room_user_hash", "partner-1"}}}}}));
    }
    ASSERT_TRUE(waitFor(C::CONTROLLER_ATTACH_STREAM_TO_MAIN_VIDEO))
        << journal->names().join(' ').toStdString();

    const auto myRecord =
        core->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->getMyClient();
    EXPECT_EQ(myRecord->chatMode, GetParam().chatMode);
    EXPECT_EQ(myRecord->stat, C::PUBLISHER_STAT_CHATTING);
    // Two is the total number of calls, not two more: the performer has asked for a publish key
    // again after an earlier request.
    ASSERT_TRUE(waitForRoomCall("requestPublishKey", 2));
    const QJsonArray playKeys = roomCallsNamed("requestPlayKey");
    // Exactly one play key request shows that no other stream was asked for, and makes it possible
    // to index entry 0 below.
    ASSERT_EQ(playKeys.size(), 1);
    // The request holds two hashes: the inner record names the partner to be played, the outer
    // field the performer who asks.
    EXPECT_EQ(playKeys[0]["record"]["room_user_hash"], "partner-1");
    EXPECT_EQ(playKeys[0]["room_user_hash"], me);
    EXPECT_TRUE(journal->contains(C::VIEW_SHOW_CHAT_START));
    // Comparing two booleans checks both directions: the system comment must appear in premium
    // mode and must be absent in the plain two-shot.
    EXPECT_EQ(journal->contains(C::VIEW_ADD_SYSTEM_COMMENT_LOG), GetParam().chatMode == C::CHAT_MODE_PREMIUM);

    // The main video gets the partner's moving picture.
    ASSERT_NO_FATAL_FAILURE(expectMovingPicture(*mainVideo));

    // The own stream now carries the microphone too.
    ASSERT_TRUE(waitFor(C::VIEW_ATTACH_MIC_TO_STREAM, 2));
    StreamViewer viewer;
    ASSERT_TRUE(viewer.play(dev.roomPort(), "live_" + me));
    ASSERT_TRUE(viewer.waitForFrames(3, kWaitMs, true))
        << viewer.player().videoSink().frameCount() << " frames, " << viewer.soundFrames();
    EXPECT_EQ(viewer.player().videoSink().lastFrame().size(), QSize(640, 480));
}

using PeeperTwoShotTest = PubSessionTest;

// A peeper announced before the partner stays listed ahead of it: the performer still plays
// the partner the move named, and names it.
TEST_F(PeeperTwoShotTest, ThePartnerIsPlayedNotThePeeperListedAhead) {
    prepare();
    auto mainVideo = std::make_shared<MainVideo>();
    core->registerMediator(mainVideo);
    startWaiting(C::PUBLISHER_MEET_OFF);
    const QJsonObject peeper{{"hash", "peeper-hash"},
                             {"room_user_hash", "peeper-0"},
                             {"member_type", 2},
                             {"chat_mode", 6},
                             {"nickname", "peeper"}};
    ASSERT_TRUE(dev.roomControl(
        "push",
        {{"name", "getAddClient"}, {"args", QJsonArray{peeper}}, {"target", roomUserHash()}}));
    // Waiting for the peeper before the partner is announced fixes the order of the client list,
    // on which the whole test depends.
    ASSERT_TRUE(waitFor(C::MODEL_GET_ADD_CLIENT));
    ASSERT_TRUE(dev.roomControl("partner", {{"delay_ms", 0}}));
    ASSERT_TRUE(waitFor(C::CONTROLLER_ATTACH_STREAM_TO_MAIN_VIDEO))
        << journal->names().join(' ').toStdString();

    const auto& list = core->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->vo.list;
    // The size is fatal because entries 1 and 2 are read next. The peeper's place is fatal too:
    // unless it stands ahead of the partner, the checks below prove nothing.
    ASSERT_EQ(list.size(), 3u);
    ASSERT_EQ(list[1]->roomUserHash, "peeper-0");
    EXPECT_EQ(list[2]->roomUserHash, "partner-1");
    const QJsonArray playKeys = roomCallsNamed("requestPlayKey");
    ASSERT_EQ(playKeys.size(), 1);
    EXPECT_EQ(playKeys[0]["record"]["room_user_hash"], "partner-1");
    // Had the first listed guest been taken, the nickname here would be "peeper".
    EXPECT_EQ(journal->last(C::CONTROLLER_SHOW_CHAT_START).value("nickname"), "partner 1");

    ASSERT_NO_FATAL_FAILURE(expectMovingPicture(*mainVideo));
}

// The last argument turns each case's name into the test's suffix, /twoShot and /premium, so these
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Moves, TwoShotTest,
    ::testing::Values(TwoShotCase{"twoShot", "", RoomAppConst::CHAT_MODE_TWO_SHOT},
                      TwoShotCase{"premium", "getMovePremiumTwoshot", RoomAppConst::CHAT_MODE_PREMIUM}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
