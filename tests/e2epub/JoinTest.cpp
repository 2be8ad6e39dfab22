/*
 * Follows a performer from preparation into the room and checks each side of the join: device
 * settings, web requests, room calls and the published stream. It runs once for plain waiting and
 * once for a rendezvous, which differ in the meet flag sent to the web side and in an online
 * comment sent to the room. Preparation must finish before waiting starts, because the room
 * connection belongs to the second step. At the end a separate viewer plays the stream, so the
 * picture is checked as it leaves the server.
 */
#include <QJsonDocument>
#include <QTest>

#include "PubSessionTest.h"
#include "platform/media/MediaBackend.h"
#include "pub/constant/Pub_AppConst.h"

using C = Pub_AppConst;

namespace {

struct JoinCase {
    const char* name;
    // Goes to startWaiting() and is expected again as text in the get_wait_info.php request.
    int meetFlg;
};

class JoinTest : public PubSessionTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(JoinTest, PreparesJoinsTheRoomAndPublishesTheCamera) {
    const int meetFlg = GetParam().meetFlg;
    prepare();

    // Preparation: the settings file's high tier on every camera, its microphone entries on
    // the microphone, the speaker at its volume.
    media::MediaBackend& devices = media::MediaBackend::instance();
    for (int i = 0; i < devices.cameraNames().size(); ++i) {
        media::Camera* camera = devices.camera(i);
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->width(), 640) << i;
        EXPECT_EQ(camera->height(), 480) << i;
        EXPECT_DOUBLE_EQ(camera->fps(), 15.0) << i;
        EXPECT_EQ(camera->quality(), 80) << i;
        EXPECT_EQ(camera->keyFrameInterval(), 15) << i;
    }
    media::Microphone* microphone = devices.microphone(0);
    ASSERT_NE(microphone, nullptr);
    EXPECT_EQ(microphone->codec(), "opus");
    EXPECT_EQ(microphone->encodeQuality(), 6);
    EXPECT_EQ(microphone->framesPerPacket(), 2);
    EXPECT_TRUE(microphone->useEchoSuppression());
    EXPECT_FALSE(microphone->loopBack());
    EXPECT_TRUE(journal->contains(C::CONTROLLER_SUCCESS_CHECK_APP_VERSION));
    EXPECT_DOUBLE_EQ(devices.volume(), 0.8);
    // Preparation by itself must not contact the room server; the first room call may come only
    // once waiting has started.
    EXPECT_TRUE(dev.roomCalls().isEmpty());

    startWaiting(meetFlg);
    EXPECT_EQ(microphone->gain(), 60);

    // The web half, request by request.
    const QJsonArray requests = dev.requests();
    // Fatal, because the lines below index the four requests directly. The dump shows which
    // request was missing or surplus.
    ASSERT_EQ(requests.size(), 4) << QJsonDocument(requests).toJson().toStdString();
    const QStringList paths{kPhp + "get_prepare_info.php", "/sp/publisher/app/chat/xml/setting.xml",
                            kPhp + "get_wait_info.php", kPhp + "get_connect_info.php"};
    for (int i = 0; i < paths.size(); ++i) EXPECT_EQ(requests[i]["path"].toString(), paths[i]);
    EXPECT_EQ(requests[0]["fields"]["hash"], "pub-hash");
    EXPECT_EQ(requests[0]["fields"]["device_type"], "3");
    EXPECT_EQ(requests[2]["fields"]["hash"], "pub-hash");
    EXPECT_EQ(requests[2]["fields"]["meet_flg"], QString::number(meetFlg));
    EXPECT_EQ(requests[3]["fields"]["hash"], "pub-hash");

    // The room half, call by call.
    const QString wanted = meetFlg == C::PUBLISHER_MEET_ON ? "requestOnlineComment" : "";
    // The comment is sent in the rendezvous case alone. Waiting for it before the list is copied
    // makes sure that the copy holds it; the plain case has nothing to wait for.
    ASSERT_TRUE(wanted.isEmpty() || waitForRoomCall(wanted));
    const QJsonArray calls = dev.roomCalls();
    // Seven are the connect and the six joining calls. More are allowed, since the online comment
    // or camera information may follow.
    ASSERT_GE(calls.size(), 7) << QJsonDocument(calls).toJson().toStdString();
    const QJsonObject connect = calls[0].toObject();
    EXPECT_EQ(connect["call"], "connect");
    EXPECT_TRUE(connect["accepted"].toBool());
    EXPECT_EQ(connect["app"], "velora_server_chat/demo-room");
    EXPECT_EQ(connect["record"]["token"], "demo-token-publisher");
    EXPECT_EQ(connect["record"]["member_type"], 1);
    EXPECT_EQ(connect["record"]["device_type"], 3);
    const QStringList joinOrder{"requestOnlineClient", "requestFunctionalActivity", "requestNGWord",
                                "requestAddClient",    "requestStartWait",          "requestPublishKey"};
    // calls[0] is the connect, so the joining calls are shifted by one: requestOnlineClient is
    // calls[1] and requestPublishKey, the sixth, is calls[6].
    for (int i = 0; i < joinOrder.size(); ++i) {
        EXPECT_EQ(calls[i + 1]["call"].toString(), joinOrder[i]) << i;
        EXPECT_EQ(calls[i + 1]["member_type"], 1);
    }
    EXPECT_EQ(calls[1]["record"]["token"], "demo-token-publisher");
    EXPECT_EQ(calls[1]["record"]["member_type"], 1);
    const QString me = roomUserHash();
    EXPECT_EQ(me, "demo-room-user-publisher");
    // The publish key has to be asked for under the performer's own room user hash, which also
    // names the stream played below.
    EXPECT_EQ(calls[6]["record"]["room_user_hash"], me);
    EXPECT_TRUE(journal->contains(C::CONTROLLER_SUCCESS_UPDATE_FUNCTIONAL_ACTIVITY));
    EXPECT_TRUE(journal->contains(C::CONTROLLER_SUCCESS_UPDATE_NG_WORD));
    // One timer keeps running while the performer waits.
    EXPECT_EQ(clock.runningTimers(), 1);

    const QJsonArray comments = roomCallsNamed("requestOnlineComment");
    if (meetFlg == C::PUBLISHER_MEET_ON) {
        ASSERT_EQ(comments.size(), 1);
        EXPECT_EQ(comments[0]["record"]["comment"].toString(), QString::fromUtf8("待ち合わせ中"));
    } else {
        EXPECT_TRUE(comments.isEmpty());
    }

    // What is published is the camera's picture; the microphone joins only in a two-shot.
    StreamViewer viewer;
    // The stream name is "live_" and the room user hash, here "live_demo-room-user-publisher".
    ASSERT_TRUE(viewer.play(dev.roomPort(), "live_" + me));
    ASSERT_TRUE(viewer.waitForFrames(3, kWaitMs)) << viewer.player().videoSink().frameCount();
    // The size set on the cameras during preparation has to arrive unchanged at the viewer.
    EXPECT_EQ(viewer.player().videoSink().lastFrame().size(), QSize(640, 480));
    EXPECT_EQ(viewer.player().rejectedPayloads(), 0);
    // Checked after pictures have arrived, so zero means a stream without sound and not a stream
    // that has yet to start.
    EXPECT_EQ(viewer.soundFrames(), 0);
}

// The case names end up in the test names, as Waits/JoinTest with the suffix plain or rendezvous.
INSTANTIATE_TEST_SUITE_P(Waits, JoinTest,
                         ::testing::Values(JoinCase{"plain", Pub_AppConst::PUBLISHER_MEET_OFF},
                                           JoinCase{"rendezvous", Pub_AppConst::PUBLISHER_MEET_ON}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
