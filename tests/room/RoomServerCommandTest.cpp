/*
 * Drives a publisher core and an audience core against a room server on loopback. A test usually
 * joins one or both, sends view notifications into a core, then checks the calls the server
 * logged, the notifications the core sent, or the state of its streams and devices. Calls and
 * answers cross a connection, so tests wait for them before reading; effects inside a core are
 * checked straight after the send. Cases that skip the join cover what a core does while
 * disconnected or without needing the server.
 */
#include <QCoreApplication>
#include <QJsonObject>
#include <QTest>

#include "RecordingStreamSources.h"
#include "RoomCommandFixture.h"
#include "aud/model/Aud_DeviceProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "aud/model/Aud_SoProxy.h"
#include "aud/model/Aud_SystemParamProxy.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/RuntimeServices.h"
#include "pub/model/Pub_DeviceProxy.h"
#include "pub/model/Pub_LocalSoProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "pub/model/Pub_SoProxy.h"
#include "pub/model/Pub_SystemParamProxy.h"
#include "store/StoreSandbox.h"
#include "support/QtPrinters.h"

namespace {

using C = Pub_AppConst;
using A = Aud_AppConst;

// The cores against the stand-in room server over loopback.
class RoomServerCommandTest : public RoomCommandFixture {
protected:
    Pub_RtmpProxy& pubRtmp() { return *pub->retrieveProxy<Pub_RtmpProxy>(Pub_RtmpProxy::NAME); }
    Aud_RtmpProxy& audRtmp() { return *aud->retrieveProxy<Aud_RtmpProxy>(Aud_RtmpProxy::NAME); }
    // Reads the newest logged call, so at least one call of that name must have arrived; callers
    // wait for it first. A missing record comes back as an empty object.
    static QJsonObject lastRecord(const QString& call) {
        return callsNamed(call).last().toObject().value("record").toObject();
    }

    StoreSandbox store_;
    // Outlives the cores, whose streams let go of their sources as they close.
    RecordingStreamSources sources_;
};

// The publisher joins first and the audience second, and the logged connects are read by index in
// that order.
TEST_F(RoomServerCommandTest, ConnectRecordAndAddressPerRole) {
    ASSERT_TRUE(join(*pub));
    ASSERT_TRUE(join(*aud));
    const QJsonArray connects = callsNamed("connect");
    ASSERT_EQ(connects.size(), 2);
    const QJsonObject pubConnect = connects[0].toObject();
    const QJsonObject audConnect = connects[1].toObject();
    for (const QJsonObject& c : {pubConnect, audConnect}) {
        EXPECT_EQ(c.value("app"), "velora_server_chat/demo-room");
        EXPECT_TRUE(c.value("accepted").toBool());
    }
    // Whole maps are compared, so an extra field fails as well as a missing one. QVariant compares
    // numbers by value, so a JSON number matches the int literal.
    EXPECT_EQ(
        pubConnect.value("record").toObject().toVariantMap(),
        (QVariantMap{{"token", "demo-token-publisher"}, {"member_type", 1}, {"device_type", 3}}));
    EXPECT_EQ(audConnect.value("record").toObject().toVariantMap(),
              (QVariantMap{{"token", "demo-token-audience"},
                           {"member_type", 2},
                           {"device_type", 3},
                           {"chat_mode", 4},
                           {"room_hash", "demo-room"}}));
    // Only the performer learns its own room user hash from the connect info.
    EXPECT_EQ(pubMe().roomUserHash, "demo-room-user-publisher");
    // A null string, unlike an empty one, shows that no hash was ever stored.
    EXPECT_TRUE(audMe().roomUserHash.isNull());
    EXPECT_EQ(server_->roomConnections().size(), 2);
}

// One row of the table below: sending trigger with body must make the server log call with exactly
// this record. An empty record means the call carries no fields.
struct CallCase {
    QString trigger;
    QString call;
    QVariantMap record;
    QVariantMap body = {};
};

TEST_F(RoomServerCommandTest, JoinAndLeaveCallsCarryTheirRecords) {
    ASSERT_TRUE(join(*pub));
    ASSERT_TRUE(join(*aud));
    pubMe().memberType = 1;
    // A join alone leaves the audience's hash null, so it is set by hand before the calls run.
    audMe().roomUserHash = "demo-room-user-audience";
    // The rows run in order over the same two connections, so each call is made in the state left
    // by the rows before it. Only the last row sends a body: the viewer it names must come back in
    // the requestPlayKey record.
    const std::vector<std::pair<mvc::Facade*, CallCase>> cases = {
        {pub,
         {C::VIEW_REQUEST_ONLINE_CLIENT,
          "requestOnlineClient",
          {{"token", "demo-token-publisher"},
           {"member_type", 1},
           {"device_type", 3},
           {"room_user_hash", "demo-room-user-publisher"}}}},
        {aud,
         {A::VIEW_REQUEST_ONLINE_CLIENT,
          "requestOnlineClient",
          {{"token", "demo-token-audience"},
           {"member_type", 2},
           {"device_type", 3},
           {"room_hash", "demo-room"},
           {"chat_mode", 4}}}},
        {pub, {C::VIEW_REQUEST_FUNCTIONAL_ACTIVITY, "requestFunctionalActivity", {}}},
        {aud, {A::VIEW_REQUEST_NG_WORD, "requestNGWord", {}}},
        {pub, {C::VIEW_REQUEST_ADD_CLIENT, "requestAddClient", {}}},
        {pub, {C::VIEW_REQUEST_START_WAIT, "requestStartWait", {}}},
        {aud, {A::VIEW_REQUEST_START_CHAT, "requestStartChat", {{"chat_mode", 4}}}},
        {pub,
         {C::VIEW_REQUEST_PUBLISH_KEY,
          "requestPublishKey",
          {{"room_user_hash", "demo-room-user-publisher"}}}},
        {aud, {A::VIEW_REQUEST_DEL_CLIENT, "requestDelClient", {}}},
        {pub,
         {C::VIEW_REQUEST_OFFLINE_CLIENT,
          "requestOfflineClient",
          {{"room_user_hash", "demo-room-user-publisher"}, {"member_type", 1}}}},
        {aud,
         {A::MODEL_REQUEST_VOICE_PLAY_KEY,
          "requestPlayKey",
          {{"room_user_hash", "other-viewer"}},
          {{"room_user_hash", "other-viewer"}}}},
    };
    for (const auto& [core, c] : cases) {
        SCOPED_TRACE(c.call.toStdString());
        // Waiting for one call more than before keeps an earlier call of the same name from ending
        // the wait. requestOnlineClient appears twice: the publisher's row starts at 0 and waits
        // for 1, the audience's starts at 1 and waits for 2, so last() is the audience's call.
        const auto before = callsNamed(c.call).size();
        core->sendNotification(c.trigger, c.body);
        ASSERT_TRUE(waitForCall(c.call, int(before) + 1));
        const QJsonObject call = callsNamed(c.call).last().toObject();
        EXPECT_EQ(call.value("record").toObject().toVariantMap(), c.record);
        // The server logs the caller's member type next to the record, which shows that the call
        // came over the right role's connection.
        EXPECT_EQ(call.value("member_type").toInt(), core == pub ? 1 : 2);
    }
}

TEST_F(RoomServerCommandTest, EndChatIsAskedOncePerRun) {
    ASSERT_TRUE(join(*aud));
    aud->sendNotification(A::VIEW_REQUEST_END_CHAT, {{"reason", 13}});
    // Sent before the first request can be answered, so it meets a request still under way.
    aud->sendNotification(A::VIEW_REQUEST_END_CHAT);
    ASSERT_TRUE(waitForHeard(*aud, A::MODEL_SUCCESS_REQUEST_END_CHAT));
    // This call works as a marker. Calls on one connection arrive in order, so once it is logged a
    // second requestEndChat would have been logged too, and the count of 1 is final.
    aud->sendNotification(A::VIEW_REQUEST_ONLINE_CLIENT);
    ASSERT_TRUE(waitForCall("requestOnlineClient"));
    EXPECT_EQ(callsNamed("requestEndChat").size(), 1);
    EXPECT_TRUE(heard(*aud, A::MODEL_FAILED_CONNECT_SERVER).empty());
}

TEST_F(RoomServerCommandTest, KeepAliveStartsOnceAndTicksEveryTwelveSeconds) {
    runtime::FakeClock clock;
    // Installed before the join and the start, so the keep-alive timer runs on the fake clock and
    // moves only when the test advances it.
    runtime::RuntimeServices::install(nullptr, &clock);
    ASSERT_TRUE(join(*pub));
    pub->sendNotification(C::VIEW_START_UPDATE_TIMER);
    pub->sendNotification(C::VIEW_START_UPDATE_TIMER);
    // Both starts are answered, yet only one timer runs: the second start finds the first still
    // going.
    EXPECT_EQ(heard(*pub, C::CONTROLLER_START_UPDATE_TIMER).size(), 2u);
    EXPECT_EQ(clock.runningTimers(), 1);

    // 11999 ms and 1 ms make up the first 12000 ms interval, and the later 12000 ms make up the
    // second. Over 24000 ms this gives two calls, which is also the total checked at the end of
    // the test.
    clock.advance(11999);
    clock.advance(1);
    ASSERT_TRUE(waitForCall("requestPublisherUpdate"));
    clock.advance(12000);
    ASSERT_TRUE(waitForCall("requestPublisherUpdate", 2));
    EXPECT_EQ(lastRecord("requestPublisherUpdate"), QJsonObject());

    pub->sendNotification(C::VIEW_STOP_TIMER_PROCESS);
    EXPECT_EQ(clock.runningTimers(), 0);
    // The clock is a local of this test, so the runtime's pointer to it is cleared once the timer
    // has stopped.
    runtime::RuntimeServices::install(nullptr, nullptr);
    EXPECT_EQ(callsNamed("requestPublisherUpdate").size(), 2);
}

// The start answer follows even when the keep-alive could not start.
TEST_F(RoomServerCommandTest, KeepAliveWhileDisconnectedFailsButStillAnswers) {
    // No join has been made, so the failure is raised within the send itself and both
    // notifications can be read without waiting.
    aud->sendNotification(A::VIEW_START_UPDATE_TIMER);
    ASSERT_EQ(heard(*aud, A::MODEL_FAILED_CONNECT_SERVER).size(), 1u);
    EXPECT_EQ(heard(*aud, A::MODEL_FAILED_CONNECT_SERVER)[0].body.value("reason"), 8);
    EXPECT_EQ(heard(*aud, A::CONTROLLER_START_UPDATE_TIMER).size(), 1u);
}

TEST_F(RoomServerCommandTest, DisconnectClosesTheChannelBeforeTheConnection) {
    ASSERT_TRUE(join(*pub));
    auto so = pub->retrieveProxy<Pub_SoProxy>(Pub_SoProxy::NAME);
    // A second open keeps the channel it has.
    rtmp::SharedObject* channel = so->so();
    pub->sendNotification(C::VIEW_CONNECT_SO);
    ASSERT_EQ(so->so(), channel);

    // Children go with their parents, in the order the parents were released.
    QStringList gone;
    // A QObject deletes its children in its own destructor, so these two children report when the
    // channel and the connection are really deleted, not just when the proxies drop them.
    auto* soChild = new QObject(channel);
    auto* ncChild = new QObject(pubRtmp().vo().nc.get());
    QObject::connect(soChild, &QObject::destroyed, [&] { gone << "so"; });
    QObject::connect(ncChild, &QObject::destroyed, [&] { gone << "nc"; });

    pub->sendNotification(C::VIEW_DISCONNECT);
    EXPECT_EQ(so->so(), nullptr);
    EXPECT_FALSE(pubRtmp().connected());
    // Objects released with deleteLater() live until their DeferredDelete event is handled.
    // Sending those events here, in the order they were posted, makes the deletions happen now, so
    // the order in gone can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gone, (QStringList{"so", "nc"}));
    // Disconnecting again with nothing open must raise no failure, as the last check confirms. The
    // server notices the closed connection a little later, hence the wait.
    pub->sendNotification(C::VIEW_DISCONNECT);
    EXPECT_TRUE(QTest::qWaitFor([] { return server_->roomConnections().isEmpty(); }, 5000));
    EXPECT_TRUE(heard(*pub, C::MODEL_FAILED_CONNECT_SERVER).empty());
}

// The viewer publishes camera and microphone; the performer plays the viewer's key.
TEST_F(RoomServerCommandTest, PublishWithCameraAndMicrophoneAndPlayThePartnersKey) {
    ASSERT_TRUE(join(*aud));
    ASSERT_TRUE(join(*pub));
    auto& device = *aud->retrieveProxy<Aud_DeviceProxy>(Aud_DeviceProxy::NAME);
    // Index 0 selects a camera and -1, used further down, selects none.
    device.changeCamera(0);
    aud->sendNotification(A::VIEW_ATTACH_CAMERA_TO_STREAM);
    aud->sendNotification(A::VIEW_ATTACH_MIC_TO_STREAM);
    // Attaching happens inside the core, so the count of streams using each source is right as
    // soon as the send returns, before anything is published.
    EXPECT_EQ(sources_.attachedTo(device.cam()), 1);
    EXPECT_EQ(sources_.attachedTo(device.mic()), 1);

    aud->sendNotification(A::VIEW_REQUEST_PUBLISH_KEY);
    ASSERT_TRUE(waitForHeard(*aud, A::MODEL_GET_PUBLISH_KEY));
    // The body of the key answer is passed on unchanged, as the publish step takes its key from
    // it.
    aud->sendNotification(A::VIEW_START_PUBLISH, heard(*aud, A::MODEL_GET_PUBLISH_KEY)[0].body);
    EXPECT_EQ(heard(*aud, A::MODEL_PUBLISHED).size(), 1u);

    // The request for a play key is sent without a body, so the partner's hash in its record has
    // to come from the publisher's member list. The viewer must be listed before the request.
    addAudienceMember("demo-room-user-audience");
    pub->sendNotification(C::VIEW_REQUEST_PLAY_KEY);
    ASSERT_TRUE(waitForHeard(*pub, C::MODEL_GET_PLAY_KEY));
    const QVariantMap playKey = heard(*pub, C::MODEL_GET_PLAY_KEY)[0].body;
    EXPECT_EQ(lastRecord("requestPlayKey").toVariantMap(),
              (QVariantMap{{"room_user_hash", "demo-room-user-audience"}}));
    pub->sendNotification(C::VIEW_START_PLAY_AUDIENCE_VIDEO, playKey);
    EXPECT_EQ(pubRtmp().vo().playkey, "live_demo-room-user-audience");
    // The stream is found because the viewer is already publishing under this same key.
    ASSERT_TRUE(waitForHeard(*pub, C::MODEL_GET_PLAY_STREAM));
    EXPECT_TRUE(heard(*pub, C::MODEL_LOST_PLAY_STREAM).empty());

    // "カメラOFF" takes the viewer's camera off; stopping drops both streams.
    media::Camera* camera = device.cam();
    device.changeCamera(-1);
    aud->sendNotification(A::VIEW_ATTACH_CAMERA_TO_STREAM);
    EXPECT_EQ(sources_.attachedTo(camera), 0);
    aud->sendNotification(A::VIEW_STOP_STREAM);
    EXPECT_EQ(sources_.attachedTo(device.mic()), 0);
    EXPECT_FALSE(audRtmp().vo().audienceNs);
    EXPECT_FALSE(audRtmp().vo().publisherNs);
}

TEST_F(RoomServerCommandTest, PublisherSendsItsMicrophoneOnlyInAChatAndKeepsItsCameraState) {
    ASSERT_TRUE(join(*pub));
    auto& device = *pub->retrieveProxy<Pub_DeviceProxy>(Pub_DeviceProxy::NAME);
    // With stat 1 the microphone request attaches nothing; with stat 2 the same request attaches
    // it once.
    pubMe().stat = 1;
    pub->sendNotification(C::VIEW_ATTACH_MIC_TO_STREAM);
    EXPECT_EQ(sources_.attachedTo(device.mic()), 0);
    pubMe().stat = 2;
    pub->sendNotification(C::VIEW_ATTACH_MIC_TO_STREAM);
    EXPECT_EQ(sources_.attachedTo(device.mic()), 1);

    pub->sendNotification(C::VIEW_ATTACH_CAMERA_TO_STREAM);
    // Saved before the camera is deselected, so that the count can still be read for it. At this
    // same step the audience's stream loses its camera, while the publisher's count stays at 1.
    media::Camera* camera = device.cam();
    EXPECT_EQ(sources_.attachedTo(camera), 1);
    EXPECT_TRUE(device.vo.camLastStatusOn);
    // Without a camera the stream keeps the one it has; only the state says none.
    device.changeCamera(-1);
    pub->sendNotification(C::VIEW_ATTACH_CAMERA_TO_STREAM);
    EXPECT_EQ(sources_.attachedTo(camera), 1);
    EXPECT_FALSE(device.vo.camLastStatusOn);
}

TEST_F(RoomServerCommandTest, PlayedStreamGoesToTheMainVideoWithTheDefaultMosaic) {
    // Before the join there is no stream to show, so neither the stream nor the mosaic
    // notification goes out.
    pub->sendNotification(C::VIEW_ATTACH_STREAM_TO_MAIN_VIDEO);
    EXPECT_TRUE(heard(*pub, C::CONTROLLER_ATTACH_STREAM_TO_MAIN_VIDEO).empty());
    EXPECT_TRUE(heard(*pub, C::CONTROLLER_SHOW_DEFAULT_MOSAIC).empty());

    ASSERT_TRUE(join(*pub));
    ASSERT_TRUE(join(*aud));
    pub->retrieveProxy<Pub_SystemParamProxy>(Pub_SystemParamProxy::NAME)->vo.firstMask = 1;
    pub->sendNotification(C::VIEW_ATTACH_STREAM_TO_MAIN_VIDEO);
    // Set between two identical sends to compare both cases: the first mosaic body has level -1,
    // as no level has been stored yet, and the second has the stored 35. first_mask is 1 in both.
    pub->retrieveProxy<Pub_LocalSoProxy>(Pub_LocalSoProxy::NAME)->setMosaicLevel(35);
    pub->sendNotification(C::VIEW_ATTACH_STREAM_TO_MAIN_VIDEO);
    aud->sendNotification(A::VIEW_ATTACH_STREAM_TO_MAIN_VIDEO);

    const auto streams = heard(*pub, C::CONTROLLER_ATTACH_STREAM_TO_MAIN_VIDEO);
    ASSERT_EQ(streams.size(), 2u);
    // The body carries the stream as a raw pointer, so the check is for the very object the proxy
    // plays on, not for an equal one.
    EXPECT_EQ(streams[0].body.value("stream").value<rtmp::NetStream*>(), pubRtmp().playNs());
    const auto mosaics = heard(*pub, C::CONTROLLER_SHOW_DEFAULT_MOSAIC);
    ASSERT_EQ(mosaics.size(), 2u);
    EXPECT_EQ(mosaics[0].body, (QVariantMap{{"first_mask", 1}, {"mosaic_level", -1}}));
    EXPECT_EQ(mosaics[1].body, (QVariantMap{{"first_mask", 1}, {"mosaic_level", 35}}));
    const auto audStreams = heard(*aud, A::CONTROLLER_ATTACH_STREAM_TO_MAIN_VIDEO);
    ASSERT_EQ(audStreams.size(), 1u);
    EXPECT_EQ(audStreams[0].body.value("stream").value<rtmp::NetStream*>(), audRtmp().playNs());
}

// Only the partner's key plays (TwoShotPartner: the first listed viewer while no move has named
// one, then the member the moves named); an ignored record leaves the kept key.
TEST_F(RoomServerCommandTest, StartPlayTakesOnlyThePartnersKey) {
    addAudienceMember("aud-1");
    addAudienceMember("aud-2");
    // One step of a running sequence. What the earlier steps left, both the named partner and the
    // kept key, carries over, so the order of the steps matters.
    struct Step {
        const char* name;
        QString move;  // a move into a two-shot first, naming the body's member; empty for none
        QVariantMap moveBody;
        QVariantMap body;
        bool played;
    };
    const QString premium = C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT;
    // Traced through the steps, the kept key is k1 for the first four, k5 once aud-2 is named and
    // still k5 when aud-1 is refused, then k7 after the premium move and still k7 at the end. The
    // premium move has an empty body, so aud-2 stays the partner.
    const std::vector<Step> steps = {
        {"first listed, none named yet",
         "",
         {},
         {{"room_user_hash", "aud-1"}, {"key", "k1"}},
         true},
        {"unlisted", "", {}, {{"room_user_hash", "nobody"}, {"key", "k2"}}, false},
        {"own record", "", {}, {{"room_user_hash", QVariant()}, {"key", "k3"}}, false},
        {"another listed viewer", "", {}, {{"room_user_hash", "aud-2"}, {"key", "k4"}}, false},
        {"the named partner",
         C::MODEL_GET_MOVE_TWO_SHOT,
         {{"room_user_hash", "aud-2"}},
         {{"room_user_hash", "aud-2"}, {"key", "k5"}},
         true},
        {"the first listed, once another is named",
         "",
         {},
         {{"room_user_hash", "aud-1"}, {"key", "k6"}},
         false},
        {"the named partner after a premium move naming nobody",
         premium,
         {},
         {{"room_user_hash", "aud-2"}, {"key", "k7"}},
         true},
        {"a lingering viewer after the premium move",
         "",
         {},
         {{"room_user_hash", "aud-1"}, {"key", "k8"}},
         false},
    };
    QString kept;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (!step.move.isEmpty()) pub->sendNotification(step.move, step.moveBody);
        pub->sendNotification(C::VIEW_START_PLAY_AUDIENCE_VIDEO, step.body);
        if (step.played) kept = step.body.value("key").toString();
        // Checked after refused steps too, where kept still holds the last accepted key. No join
        // is made, so this compares the stored key and not a running stream.
        EXPECT_EQ(pubRtmp().vo().playkey, kept);
    }
}

TEST_F(RoomServerCommandTest, RefreshPlaysTheKeptKeyAgainAndAnswersInTheRolesValue) {
    // Not connected: nothing plays, the answer still comes.
    pub->sendNotification(C::VIEW_REFRESH_AUDIENCE_VIDEO);
    aud->sendNotification(A::VIEW_REFRESH_PUBLISHER_VIDEO);
    // Literal strings pin the values actually sent, which differ by role: the publisher's answer
    // ends in refresh_my_video, the audience's in refresh_audience_video.
    EXPECT_EQ(heard(*pub, "controller_success_get_chat_info_refresh_my_video").size(), 1u);
    EXPECT_EQ(heard(*aud, "controller_success_refresh_audience_video").size(), 1u);

    ASSERT_TRUE(join(*aud));
    ASSERT_TRUE(join(*pub));
    // The key is handed over directly, without asking the server for one. It equals the key the
    // publisher plays below, so the publisher finds a live stream.
    aud->sendNotification(A::VIEW_START_PUBLISH, {{"key", "live_demo-room-user-audience"}});
    addAudienceMember("demo-room-user-audience");
    pub->sendNotification(
        C::VIEW_START_PLAY_AUDIENCE_VIDEO,
        {{"room_user_hash", "demo-room-user-audience"}, {"key", "live_demo-room-user-audience"}});
    ASSERT_TRUE(waitForHeard(*pub, C::MODEL_GET_PLAY_STREAM));
    // Whatever shows the partner's stream holds this object; the refresh plays on it again.
    const rtmp::NetStream* played = pubRtmp().vo().audienceNs.get();
    // Drops the stream notification of the first play, so the wait below can only be met by the
    // one the refresh causes.
    clearHeard();
    pub->sendNotification(C::VIEW_REFRESH_AUDIENCE_VIDEO);
    EXPECT_EQ(heard(*pub, C::CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO).size(), 1u);
    ASSERT_TRUE(waitForHeard(*pub, C::MODEL_GET_PLAY_STREAM));
    EXPECT_EQ(pubRtmp().vo().audienceNs.get(), played);
    EXPECT_EQ(pubRtmp().vo().playkey, "live_demo-room-user-audience");
    EXPECT_EQ(callsNamed("requestPlayKey").size(), 0) << "the kept key, not a new one";
}

TEST_F(RoomServerCommandTest, APlayedKeyNobodyPublishesIsALostStream) {
    ASSERT_TRUE(join(*pub));
    // As the first listed viewer, aud-1 passes the partner check, so the key really is played and
    // the loss comes from nobody publishing it.
    addAudienceMember("aud-1");
    pub->sendNotification(C::VIEW_START_PLAY_AUDIENCE_VIDEO,
                          {{"room_user_hash", "aud-1"}, {"key", "nobody-publishes-this"}});
    ASSERT_TRUE(waitForHeard(*pub, C::MODEL_LOST_PLAY_STREAM));
    EXPECT_TRUE(heard(*pub, C::MODEL_GET_PLAY_STREAM).empty());
}

// Another viewer's voice is its own stream: the session's stop leaves it, its own stop ends it.
TEST_F(RoomServerCommandTest, OnlyTheVoiceStopEndsAnotherViewersVoice) {
    ASSERT_TRUE(join(*aud));
    // Calls the handler on the connection's client object directly, in place of a call from the
    // server. The voice stream exists as soon as it returns, so no wait is needed.
    audRtmp().client().invoke("getPlayKey",
                              {QVariantMap{{"room_user_hash", "other-viewer"}, {"key", "live_other"}}});
    ASSERT_NE(audRtmp().vo().voiceAudienceNs, nullptr);
    aud->sendNotification(A::VIEW_STOP_STREAM);
    EXPECT_NE(audRtmp().vo().voiceAudienceNs, nullptr);
    aud->sendNotification(A::MODEL_STOP_PLAY_VOICE);
    EXPECT_EQ(audRtmp().vo().voiceAudienceNs, nullptr);
}

TEST_F(RoomServerCommandTest, CameraGoesToTheVideosOnlyWithPermission) {
    auto& device = *pub->retrieveProxy<Pub_DeviceProxy>(Pub_DeviceProxy::NAME);
    // The publisher's rotation must come out as 90.0 in its sub video body. The audience's body
    // must have no rotation entry at all, which is why the last check there looks for the key and
    // not for a value.
    pubMe().sourceRotation = 90;
    pub->sendNotification(C::VIEW_ATTACH_CAMERA_TO_MAIN_VIDEO);
    pub->sendNotification(C::VIEW_ATTACH_CAMERA_TO_SUB_VIDEO);
    // The audience chooses a camera first; the publisher's device already supplies one without
    // that step.
    aud->retrieveProxy<Aud_DeviceProxy>(Aud_DeviceProxy::NAME)->changeCamera(0);
    aud->sendNotification(A::VIEW_ATTACH_CAMERA_TO_SUB_VIDEO);

    const auto main = heard(*pub, C::CONTROLLER_ATTACH_CAMERA_TO_MAIN_VIDEO);
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main[0].body.value("cam").value<media::Camera*>(), device.cam());
    const auto sub = heard(*pub, C::CONTROLLER_ATTACH_CAMERA_TO_SUB_VIDEO);
    ASSERT_EQ(sub.size(), 1u);
    EXPECT_EQ(sub[0].body.value("rotation"), 90.0);
    const auto audSub = heard(*aud, A::CONTROLLER_ATTACH_CAMERA_TO_SUB_VIDEO);
    ASSERT_EQ(audSub.size(), 1u);
    EXPECT_FALSE(audSub[0].body.contains("rotation"));

    media::SyntheticMediaBackend::Script denied;
    denied.cameraPermission.initial = media::PermissionStatus::Denied;
    // Replaces the media backend until the end of this scope, with the camera permission denied
    // from the start.
    media::ScopedMediaBackend noCamera(denied);
    clearHeard();
    pub->sendNotification(C::VIEW_ATTACH_CAMERA_TO_MAIN_VIDEO);
    pub->sendNotification(C::VIEW_ATTACH_CAMERA_TO_SUB_VIDEO);
    aud->sendNotification(A::VIEW_ATTACH_CAMERA_TO_SUB_VIDEO);
    // The earlier answers were cleared, so an empty list shows that the denied sends gave no
    // camera notification and no other answer in its place.
    EXPECT_TRUE(pubHeard->answers().empty());
    EXPECT_TRUE(audHeard->answers().empty());
}

}  // namespace
