/*
 * Runs the room's RTMP proxies over real local sockets and checks both ends: the notifications
 * raised here and the calls the server recorded. The first suite drives a bare proxy fixture in
 * both roles, the second a whole publisher core. Connecting is asynchronous, so a test calls
 * connectServer, waits for its success notification and only then opens the broadcast channel,
 * which needs the live connection object. Member calls have to wait further, for the own
 * add-client record. Sockets move only while a QTest wait runs the event loop, whereas keep-alive
 * timers follow a FakeClock where one is installed.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include "RoomRtmpFixture.h"
#include "platform/rtmp/Command.h"
#include "platform/rtmp/Server.h"
#include "platform/rtmp/ServerConnection.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/ViewNavigator.h"
#include "pub/Pub_ApplicationFacade.h"
#include "support/DevserverProcess.h"
#include "support/FakeRuntime.h"

namespace {

// An upper limit in milliseconds. The waits return as soon as their condition holds, so a passing
// test does not spend it.
constexpr int kWaitMs = 5000;

// Keeps the order in which the server recorded the calls. The connect itself is the first entry,
// which is why callers often drop it with mid(1).
QStringList callNames(const QJsonArray& calls) {
    QStringList names;
    for (const QJsonValue& call : calls) names.append(call.toObject().value("call").toString());
    return names;
}

// GoogleTest builds a new object for each test and role, so each one starts its own server process
// and begins with an empty call record.
class RoomRtmpConnectionTest : public ::testing::TestWithParam<Side> {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
    // that did not come up.
    void SetUp() override { ASSERT_TRUE(dev.start()); }
    // The fake clocks are locals of the test bodies and are gone by now; resetting the services
    // keeps the next test from running on one of them.
    void TearDown() override { runtime::RuntimeServices::install(nullptr, nullptr); }

    // The room is the last part of the path, so a test can ask for another room while the rest
    // stays valid.
    QString address(const QString& roomHash = "demo-room") const {
        return QStringLiteral("rtmp://127.0.0.1:%1/velora_server_chat/%2")
            .arg(dev.roomPort())
            .arg(roomHash);
    }
    // The record the server accepts for the role. An empty token selects the demo token; a test
    // passes its own to be refused.
    static QVariantMap connectRecord(Side side, const QString& token = {}) {
        if (side == Side::Publisher) {
            return {{"token", token.isEmpty() ? "demo-token-publisher" : token},
                    {"member_type", 1},
                    {"device_type", 3}};
        }
        return {{"token", token.isEmpty() ? "demo-token-audience" : token},
                {"member_type", 2},
                {"device_type", 3},
                {"chat_mode", 6},
                {"room_hash", "demo-room"}};
    }
    // Looks through everything heard since the last clear, so a name from an earlier connection
    // satisfies it at once. Clear heard before waiting for the same name again.
    static bool waitFor(RoomRtmpFixture& room, const QString& name) {
        return QTest::qWaitFor([&] { return room.recorder->names().contains(name); }, kWaitMs);
    }
    // The body of a failure found on this side, with a numeric reason that depends on the role: 16
    // for a publisher, 8 for an audience. A refusal by the server carries its status code as text
    // instead.
    static QVariantMap networkError(Side side) {
        return {{"reason", side == Side::Publisher ? 16 : 8}, {"code", ""}};
    }
    // The exact count matters as much as the names: any other notification in the list fails it.
    // The ASSERT leaves only this helper, so the calling test goes on after a failure.
    static void expectOnlyNetworkErrors(RoomRtmpFixture& room, size_t count) {
        ASSERT_EQ(room.recorder->heard.size(), count)
            << room.recorder->names().join(",").toStdString();
        for (const auto& heard : room.recorder->heard) {
            EXPECT_EQ(heard.name, "model_failed_connect_server");
            EXPECT_EQ(heard.body, networkError(room.side));
        }
    }

    // The side has to be asked first, because only the proxy pointer of the room's own role is
    // set. The cast gives both branches the common base type that the conditional needs.
    static room::RoomRtmpVO& recordOf(RoomRtmpFixture& room) {
        return room.side == Side::Publisher ? static_cast<room::RoomRtmpVO&>(room.pub->vo())
                                            : room.aud->vo();
    }
    // A borrowed pointer; the record keeps the connection. Ask again after each connect, since a
    // second connectServer puts a new connection in its place.
    static rtmp::NetConnection* connectionOf(RoomRtmpFixture& room) {
        return recordOf(room).nc.get();
    }

    DevserverProcess dev;
};

// Covers the three states in which nothing may be sent: before a connect, while it is under way,
// and after a disconnect. Each attempt raises one network error at once instead of being queued
// for later.
TEST_P(RoomRtmpConnectionTest, RequestsOutsideTheConnectedStateAreNotSentAndFailTheConnection) {
    RoomRtmpFixture room(GetParam());
    room.rtmp().requestAddClient({});
    // Returns before the handshake, and no event loop runs until the wait below, so the next two
    // calls surely meet a connection that is not up yet. With the call before it that makes three
    // errors; startUpdateTimer raises one as well.
    room.rtmp().connectServer(address(), connectRecord(GetParam()));
    room.rtmp().requestNgWord({});
    room.rtmp().startUpdateTimer();
    expectOnlyNetworkErrors(room, 3);
    room.recorder->heard.clear();

    ASSERT_TRUE(waitFor(room, "model_success_connect_server"));
    EXPECT_TRUE(room.rtmp().connected());
    room.rtmp().disconnectServer();
    // Disconnecting again is harmless, and neither call raises anything: the two notifications
    // counted below are the connect success and the failed requestEndChat.
    room.rtmp().disconnectServer();
    EXPECT_FALSE(room.rtmp().connected());
    room.rtmp().requestEndChat({});
    // Gives a call that was sent by mistake the time to reach the server before its record is
    // read.
    QTest::qWait(100);
    ASSERT_EQ(room.recorder->heard.size(), 2u);
    EXPECT_EQ(room.recorder->heard[1].body, networkError(GetParam()));

    EXPECT_EQ(callNames(dev.roomCalls()), QStringList{"connect"});
}

// A refusal by the server arrives as one failed-connect notification with the status code as its
// reason. Afterwards the proxy counts as not connected, so a request fails here and is not sent.
TEST_P(RoomRtmpConnectionTest, RefusedConnectRecordIsAStatusFailureAndLaterCallsStayHome) {
    RoomRtmpFixture room(GetParam());
    room.rtmp().connectServer(address(), connectRecord(GetParam(), "forged-token"));
    ASSERT_TRUE(waitFor(room, "model_failed_connect_server"));
    EXPECT_EQ(room.recorder->heard[0].body,
              (QVariantMap{{"reason", "NetConnection.Connect.Rejected"}, {"code", ""}}));
    room.recorder->heard.clear();
    room.rtmp().requestOnlineClient({{"token", "t"}});
    expectOnlyNetworkErrors(room, 1);
    // The wrong room and the wrong member type are refused as well.
    room.rtmp().connectServer(address("another-room"), connectRecord(GetParam()));
    ASSERT_TRUE(waitFor(room, "model_failed_connect_server"));
    QVariantMap wrongType = connectRecord(GetParam());
    // Only the type is swapped, 2 for the publisher and 1 for the audience; token and address stay
    // valid, so the refusal can only be due to the type.
    wrongType.insert("member_type", GetParam() == Side::Publisher ? 2 : 1);
    room.recorder->heard.clear();
    room.rtmp().connectServer(address(), wrongType);
    ASSERT_TRUE(waitFor(room, "model_failed_connect_server"));
    for (const QJsonValue& call : dev.roomCalls()) {
        EXPECT_FALSE(call.toObject().value("accepted").toBool());
    }
}

// A refused call status loses the connection as a failed connect does: nothing more is sent.
TEST_P(RoomRtmpConnectionTest, ARefusedCallLosesTheConnection) {
    // A new room per code, because each status ends the connection it is raised on.
    for (const char* code : {"NetConnection.Call.BadVersion", "NetConnection.Call.Failed",
                             "NetConnection.Call.Prohibited"}) {
        RoomRtmpFixture room(GetParam());
        room.rtmp().connectServer(address(), connectRecord(GetParam()));
        ASSERT_TRUE(waitFor(room, "model_success_connect_server"));
        room.recorder->heard.clear();
        // Raised on the client's own connection object, without the server taking part. The checks
        // follow without an event loop in between, so the state has to change inside the status
        // handler.
        emit connectionOf(room)->netStatus({{"code", code}, {"level", "error"}});
        EXPECT_FALSE(room.rtmp().connected()) << code;
        EXPECT_EQ(room.rtmp().publishNs(), nullptr) << code;
        // Takes away the notification that the status itself raised, so that exactly the one error
        // of the following request is left to count.
        room.recorder->heard.erase(room.recorder->heard.begin());
        room.rtmp().requestAddClient({});
        expectOnlyNetworkErrors(room, 1);
    }
    QTest::qWait(100);
    EXPECT_FALSE(callNames(dev.roomCalls()).contains("requestAddClient"));
}

// A second connect closes the channel and the streams of the first connection, so the channel
// opens again on the new one.
TEST_P(RoomRtmpConnectionTest, ASecondConnectClosesTheChannelAndStreamsOfTheFirst) {
    RoomRtmpFixture room(GetParam());
    room.rtmp().connectServer(address(), connectRecord(GetParam()));
    ASSERT_TRUE(waitFor(room, "model_success_connect_server"));
    // The channel has no connection of its own; it is opened over the room's, which therefore has
    // to be up first.
    room.so().connect(connectionOf(room));
    ASSERT_TRUE(waitFor(room, "model_success_connect_so"));
    ASSERT_NE(room.so().so(), nullptr);
    // Streams are made on first use. Without these two calls both would be null anyway and the
    // checks below would prove nothing.
    room.rtmp().publishNs();
    room.rtmp().playNs();
    const room::RoomRtmpVO& vo = recordOf(room);

    room.recorder->heard.clear();
    room.rtmp().connectServer(address(), connectRecord(GetParam()));
    // No event loop has run since connectServer, so it closes the channel and drops both streams
    // itself, before the new connection is up. Otherwise a stream of the first connection could be
    // taken for one of the second.
    EXPECT_EQ(room.so().so(), nullptr);
    EXPECT_EQ(vo.publisherNs.get(), nullptr);
    EXPECT_EQ(vo.audienceNs.get(), nullptr);
    ASSERT_TRUE(waitFor(room, "model_success_connect_server"));
    room.so().connect(connectionOf(room));
    EXPECT_TRUE(waitFor(room, "model_success_connect_so"));
}

// Calls that speak as a member wait for the own add-client record, by the connection's push or
// by the broadcast channel: before it they are neither sent nor failed, whether the connection
// is still to come or already up; the join's own calls and the leave's go out while connected.
TEST_P(RoomRtmpConnectionTest, MemberCallsWaitForTheOwnAddClientRecordOfTheConnection) {
    // The own record may come by either road, and each has to open the gate alone, hence one pass
    // with a room of its own for each.
    for (const bool byChannel : {false, true}) {
        RoomRtmpFixture room(GetParam());
        // Three calls that both roles share, then two for an audience or one for a publisher. It
        // is run three times: without a connection, connected but not joined, and joined.
        auto memberCalls = [&] {
            room.rtmp().requestCameraInfo({{"rotation", 90}});
            room.rtmp().requestStatusMic({{"status", 1}});
            room.rtmp().requestPlayKey({{"room_user_hash", "performer"}});
            if (room.aud) room.aud->requestStatusCamera({{"status", 1}});
            if (room.aud) room.aud->requestChangeImageQuality({{"quality", 3}});
            if (room.pub) room.pub->requestAnswerChangeImageQuality({{"quality", 3}});
        };
        memberCalls();
        EXPECT_TRUE(room.recorder->heard.empty()) << "no connection yet, nothing raised";
        room.rtmp().connectServer(address(), connectRecord(GetParam()));
        ASSERT_TRUE(waitFor(room, "model_success_connect_server"));
        room.so().connect(connectionOf(room));
        ASSERT_TRUE(waitFor(room, "model_success_connect_so"));
        memberCalls();
        // Serves as a marker: it is sent after the member calls on the same connection, so once it
        // is answered, any member call that had gone out would already be in the server's record.
        room.rtmp().requestOnlineClient({});
        ASSERT_TRUE(waitFor(room, "model_success_request_online_client"));
        EXPECT_FALSE(room.rtmp().joined());
        EXPECT_EQ(callNames(dev.roomCalls()).mid(1), QStringList{"requestOnlineClient"});
        EXPECT_FALSE(room.recorder->names().contains("model_failed_connect_server"));

        // The hash is what makes the record the own one; it equals the hash of the fixture's own
        // member.
        const QVariantMap own{{"hash", "my-hash"}, {"member_type", room.aud ? 2 : 1}};
        (byChannel ? room.so().client() : room.rtmp().client()).invoke("getAddClient", {own});
        EXPECT_TRUE(room.rtmp().joined()) << byChannel;
        memberCalls();
        // Each member call is expected once although it was made three times. The calls made
        // before joining are dropped, not kept and sent later, so a caller has to repeat them
        // after the join.
        QStringList expected{"requestOnlineClient", "requestCameraInfo", "requestStatusMic",
                             "requestPlayKey"};
        expected << (room.aud ? QStringList{"requestStatusCamera", "requestChangeImageQuality"}
                              : QStringList{"requestAnswerChangeImageQuality"});
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return callNames(dev.roomCalls()).mid(1) == expected; }, kWaitMs))
            << byChannel << ": " << callNames(dev.roomCalls()).join(",").toStdString();

        // A new connection is a new join.
        room.rtmp().connectServer(address(), connectRecord(GetParam()));
        // False straight after connectServer, before the new connection is up, so a member call
        // cannot slip out on the strength of the old join.
        EXPECT_FALSE(room.rtmp().joined());
        room.rtmp().disconnectServer();
        // The next pass compares the server's whole call list again, which only works if it starts
        // empty.
        ASSERT_TRUE(dev.reset());
    }
}

// Follows the two streams from their creation to their disposal. Asking for one while not
// connected gives null, and publishing then does nothing and raises nothing, unlike a request,
// which fails.
TEST_P(RoomRtmpConnectionTest, StreamsAreMadeOnFirstUseAndOnlyWhileConnected) {
    RoomRtmpFixture room(GetParam());
    EXPECT_EQ(room.rtmp().publishNs(), nullptr);
    EXPECT_EQ(room.rtmp().playNs(), nullptr);
    room.rtmp().startPublish("k");
    EXPECT_TRUE(room.recorder->heard.empty());

    room.rtmp().connectServer(address(), connectRecord(GetParam()));
    ASSERT_TRUE(waitFor(room, "model_success_connect_server"));
    rtmp::NetStream* published = room.rtmp().publishNs();
    rtmp::NetStream* played = room.rtmp().playNs();
    ASSERT_NE(published, nullptr);
    EXPECT_NE(played, published);
    // Asking again returns the same stream and does not open a further one.
    EXPECT_EQ(room.rtmp().publishNs(), published);
    const room::RoomRtmpVO& vo = GetParam() == Side::Publisher
                                     ? static_cast<room::RoomRtmpVO&>(room.pub->vo())
                                     : room.aud->vo();
    // The record names its streams by who sends on them, so the roles are crossed: a publisher
    // publishes on publisherNs and plays audienceNs, an audience the other way round.
    EXPECT_EQ((GetParam() == Side::Publisher ? vo.publisherNs : vo.audienceNs).get(), published);
    EXPECT_EQ((GetParam() == Side::Publisher ? vo.audienceNs : vo.publisherNs).get(), played);
    room.rtmp().startPublish("k");
    EXPECT_EQ(room.recorder->names().last(), "model_published");

    room.rtmp().disconnectServer();
    // After a disconnect the getter gives null, yet the stream object stays in the record until it
    // is disposed. A second connectServer, in contrast, drops both streams itself.
    EXPECT_EQ(room.rtmp().publishNs(), nullptr);
    EXPECT_NE((GetParam() == Side::Publisher ? vo.publisherNs : vo.audienceNs).get(), nullptr);
    room.rtmp().disposePublishNs();
    room.rtmp().disposePlayNs();
    EXPECT_EQ(vo.publisherNs.get(), nullptr);
    EXPECT_EQ(vo.audienceNs.get(), nullptr);
}

// Time is split in two here: the fake clock fires the timer, while real waits let the resulting
// calls travel to the server and back.
TEST_P(RoomRtmpConnectionTest, KeepAliveCallsEveryTwelveSecondsAndATickWhileDownIsFatal) {
    runtime::FakeClock clock;
    // Installed before the room is built, so that its keep-alive timer runs on this clock.
    runtime::RuntimeServices::install(nullptr, &clock);
    RoomRtmpFixture room(GetParam());
    const QString keepAlive =
        GetParam() == Side::Publisher ? "requestPublisherUpdate" : "requestAudienceUpdate";
    room.rtmp().connectServer(address(), connectRecord(GetParam()));
    ASSERT_TRUE(waitFor(room, "model_success_connect_server"));
    room.rtmp().startUpdateTimer();
    // A second start does not add a timer; two of them would double the calls.
    room.rtmp().startUpdateTimer();
    EXPECT_EQ(clock.runningTimers(), 1);
    auto keepAlives = [&] { return callNames(dev.roomCalls()).count(keepAlive); };
    // One millisecond short of the period, so nothing is sent. The next step completes 12000 and
    // brings the first call, and a further 12000 the second.
    clock.advance(11999);
    QTest::qWait(100);
    EXPECT_EQ(keepAlives(), 0);
    clock.advance(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keepAlives() == 1; }, kWaitMs));
    clock.advance(12000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keepAlives() == 2; }, kWaitMs));
    for (const QJsonValue& call : dev.roomCalls()) {
        if (call.toObject().value("call") == keepAlive) {
            // The keep-alive carries no data; the server gets an empty record each time.
            EXPECT_TRUE(call.toObject().value("record").toObject().isEmpty());
        }
    }
    // Its answers are successes and raise nothing.
    EXPECT_EQ(room.recorder->names(), QStringList{"model_success_connect_server"});

    // The server drops the line without a disconnect on this side, so the timer is left running.
    ASSERT_TRUE(dev.roomControl("close", {{"mode", "drop"}}));
    ASSERT_TRUE(waitFor(room, "model_failed_connect_server"));
    room.recorder->heard.clear();
    // The tick finds no connection: it raises one network error and sends nothing, so the server's
    // count stays at two.
    clock.advance(12000);
    expectOnlyNetworkErrors(room, 1);
    EXPECT_EQ(keepAlives(), 2);

    // A lost connection does not stop the timer; this call does. Stopping again changes nothing.
    room.rtmp().stopUpdateTimer();
    room.rtmp().stopUpdateTimer();
    EXPECT_EQ(clock.runningTimers(), 0);
}

// A join started over connects again while the keep-alive of the first may still run; a tick
// before the new connection is up would take the session down, so the connect stops it.
TEST_P(RoomRtmpConnectionTest, ANewConnectStopsTheKeepAliveOfTheFirst) {
    runtime::FakeClock clock;
    runtime::RuntimeServices::install(nullptr, &clock);
    RoomRtmpFixture room(GetParam());
    room.rtmp().connectServer(address(), connectRecord(GetParam()));
    ASSERT_TRUE(waitFor(room, "model_success_connect_server"));
    room.rtmp().startUpdateTimer();
    ASSERT_EQ(clock.runningTimers(), 1);

    room.recorder->heard.clear();
    room.rtmp().connectServer(address(), connectRecord(GetParam()));
    // Already stopped when connectServer returns. The clock is then moved a full period before any
    // socket event is handled, which is just when a leftover tick would find the connection down
    // and raise a failure.
    EXPECT_EQ(clock.runningTimers(), 0);
    clock.advance(12000);
    EXPECT_FALSE(room.recorder->names().contains("model_failed_connect_server"));
    ASSERT_TRUE(waitFor(room, "model_success_connect_server"));
    // The new connection does not bring the keep-alive back by itself; it has to be started again
    // once connected.
    room.rtmp().startUpdateTimer();
    EXPECT_EQ(clock.runningTimers(), 1);
    room.rtmp().stopUpdateTimer();
}

// A leave right after the publish key stops the stream before the server has answered its
// creation, and the stopped stream object is gone when the answer comes: the stream the server
// made is deleted all the same, not left there until the disconnect.
TEST_P(RoomRtmpConnectionTest, AStreamStoppedBeforeTheServerMadeItIsDeletedThere) {
    // A server inside the test is used here because the single stream commands have to be seen,
    // not just the recorded calls.
    rtmp::Server server;
    ASSERT_TRUE(server.listen());
    QStringList heard;
    QObject::connect(&server, &rtmp::Server::clientConnected, [&](rtmp::ServerConnection* side) {
        QObject::connect(side, &rtmp::ServerConnection::streamCommand,
                         [&](quint32, const rtmp::Command& command) { heard << command.name; });
    });
    RoomRtmpFixture room(GetParam());
    room.rtmp().connectServer(
        QStringLiteral("rtmp://127.0.0.1:%1/velora_server_chat/demo-room").arg(server.port()),
        connectRecord(GetParam()));
    ASSERT_TRUE(waitFor(room, "model_success_connect_server"));

    room.rtmp().startPublish("live_stopped");
    // No event loop runs between start and disposal, so the answer to the stream's creation cannot
    // have been read yet.
    room.rtmp().disposePublishNs();
    // Carries out pending deleteLater() calls now. Otherwise the stream object could still be
    // alive when the answer comes, and the case would not be tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard.contains("deleteStream"); }, kWaitMs));
    // Once stopped, the stream must not start publishing when its creation is answered late; it is
    // only deleted.
    EXPECT_FALSE(heard.contains("publish"));
}

// Runs each test of the suite for both roles and uses the role's name in the test name.
INSTANTIATE_TEST_SUITE_P(BothRoles, RoomRtmpConnectionTest,
                         ::testing::Values(Side::Publisher, Side::Audience),
                         [](const auto& info) { return std::string(sideName(info.param)); });

// A publisher core after its start-up, against the stand-in, from the connect info on.
class RoomRtmpSessionTest : public ::testing::Test {
protected:
    // The runtime is in place before any core is launched, since a core's start-up runs on it.
    void SetUp() override {
        runtime::RuntimeServices::install(&fakeRuntime, nullptr);
        ASSERT_TRUE(dev.start());
    }
    void TearDown() override {
        // The core is reached through a static getInstance and would outlive the test. It goes
        // first, while the fake runtime is still installed.
        mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
        runtime::RuntimeServices::install(nullptr, nullptr);
    }
    // A second launch gets the same core and starts it over, which the relaunch test relies on.
    Pub_ApplicationFacade* launch(const QString& hash) {
        Pub_ApplicationFacade* core = Pub_ApplicationFacade::getInstance();
        // Without a navigator no room screen (and so no sequencer) joins in.
        core->invoke({{"boot_mode", "1"}, {"hash", hash}}, nullptr);
        return core;
    }
    // What the web half hands out for this launch, as a record.
    QVariantMap connectInfo(const QString& hash) {
        // The body is text in the form of a URL query, so each value in the returned record is a
        // string, and percent escapes are decoded.
        const QByteArray body =
            dev.fetch("/sp/publisher/app/chat/php/get_connect_info.php?hash=" + hash.toUtf8());
        QVariantMap info;
        for (const auto& [key, value] :
             QUrlQuery(QString::fromUtf8(body)).queryItems(QUrl::FullyDecoded)) {
            info.insert(key, value);
        }
        return info;
    }

    FakeRuntime fakeRuntime;
    DevserverProcess dev;
};

// Plays a whole session in the order a publisher needs: connect, channel, requests, join, member
// calls, a broadcast, and the server's close. No sequencer runs, so the test makes each step
// itself.
TEST_F(RoomRtmpSessionTest, CoreJoinsTheRoomAndTurnsAnswersPushesAndBroadcastsIntoNotifications) {
    Pub_ApplicationFacade* core = launch("launch-hash");
    // Registered after the launch, so the list begins with the connection and does not include the
    // start-up.
    auto heard = std::make_shared<HeardNotifications>(allNames<Pub_AppConst>());
    core->registerMediator(heard);
    auto rtmp = core->retrieveProxy<Pub_RtmpProxy>(Pub_RtmpProxy::NAME);
    auto so = core->retrieveProxy<Pub_SoProxy>(Pub_SoProxy::NAME);
    ASSERT_TRUE(rtmp && so);

    const QVariantMap info = connectInfo("launch-hash");
    ASSERT_EQ(info.value("url").toString(), QStringLiteral("127.0.0.1:%1").arg(dev.roomPort()));
    // Set by hand before the publish key is asked for, because the success of that request is only
    // raised when the answer names the own member.
    core->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->getMyClient()->roomUserHash =
        info.value("room_user_hash").toString();
    rtmp->connectServer("rtmp://" + info.value("url").toString() + "/velora_server_chat/" +
                            info.value("room_hash").toString(),
                        {{"token", info.value("token")}, {"member_type", 1}, {"device_type", 3}});
    auto waitFor = [&](const QString& name) {
        return QTest::qWaitFor([&] { return heard->names().contains(name); }, kWaitMs);
    };
    ASSERT_TRUE(waitFor("model_success_connect_server"));
    so->connect(rtmp->vo().nc.get());
    ASSERT_TRUE(waitFor("model_success_connect_so"));

    // These four are sent without waiting for answers. They need only the connection, and their
    // answers come back in the order of the requests.
    rtmp->requestOnlineClient({{"token", info.value("token")}, {"member_type", 1}});
    rtmp->requestFunctionalActivity({});
    rtmp->requestNgWord({});
    rtmp->requestAddClient({});
    // requestStartWait speaks as a member. Sent before the own record arrived, it would be dropped
    // without a word and the wait after it would run out.
    ASSERT_TRUE(waitFor("model_get_add_my_client"));
    rtmp->requestStartWait({});
    ASSERT_TRUE(waitFor("model_get_start_wait"));
    rtmp->requestPublishKey({{"room_user_hash", info.value("room_user_hash")}});
    ASSERT_TRUE(waitFor("model_get_publish_key"));
    ASSERT_TRUE(dev.roomControl(
        "broadcast",
        {{"name", "getPublicComment"}, {"args", QJsonArray{QJsonObject{{"comment", "hi"}}}}}));
    ASSERT_TRUE(waitFor("model_get_public_comment"));
    // Closes one member, chosen by its user hash, and not the whole room.
    ASSERT_TRUE(dev.roomControl("close", {{"target", info.value("room_user_hash").toString()}}));
    ASSERT_TRUE(waitFor("model_close_called"));

    const QStringList expected{"model_success_connect_server",
                               "model_success_connect_so",
                               "model_success_request_online_client",
                               "model_success_request_functional_activity",
                               "model_get_functional_activity",
                               "model_success_request_ng_word",
                               "model_get_ng_word",
                               "model_success_request_add_client",
                               "model_get_add_my_client",
                               "model_success_request_start_wait",
                               "model_get_start_wait",
                               "model_success_request_publish_key",
                               "model_get_publish_key",
                               "model_get_public_comment",
                               "model_close_called"};
    // Compares the complete list in order, so a notification that is doubled, early or unexpected
    // fails as well as one that is absent.
    EXPECT_EQ(heard->names(), expected);
    const QJsonArray calls = dev.roomCalls();
    ASSERT_FALSE(calls.isEmpty());
    const QJsonObject connect = calls.first().toObject();
    EXPECT_EQ(connect.value("call"), "connect");
    EXPECT_TRUE(connect.value("accepted").toBool());
    EXPECT_EQ(
        connect.value("record").toObject(),
        (QJsonObject{
            {"token", info.value("token").toString()}, {"member_type", 1}, {"device_type", 3}}));
    // The server's side of the same session: after the connect, each request arrived once and in
    // the order it was made.
    EXPECT_EQ(callNames(calls).mid(1),
              (QStringList{"requestOnlineClient", "requestFunctionalActivity", "requestNGWord",
                           "requestAddClient", "requestStartWait", "requestPublishKey"}));
}

// Starting a core over has to end the previous run completely: timer, channel, streams and
// connection. None of that may reach listeners as a failure, or the new run would react to the end
// of the old one.
TEST_F(RoomRtmpSessionTest, RelaunchClosesThePreviousRunsChannelAndConnectionWithoutAWord) {
    runtime::FakeClock clock;
    // Replaces the services from SetUp before the launch, keeping the fake runtime and adding a
    // clock, so that the keep-alive can be counted and driven.
    runtime::RuntimeServices::install(&fakeRuntime, &clock);
    Pub_ApplicationFacade* core = launch("first");
    auto heard = std::make_shared<HeardNotifications>(allNames<Pub_AppConst>());
    core->registerMediator(heard);
    auto rtmp = core->retrieveProxy<Pub_RtmpProxy>(Pub_RtmpProxy::NAME);
    auto so = core->retrieveProxy<Pub_SoProxy>(Pub_SoProxy::NAME);
    rtmp->connectServer(
        QStringLiteral("rtmp://127.0.0.1:%1/velora_server_chat/demo-room").arg(dev.roomPort()),
        {{"token", "demo-token-publisher"}, {"member_type", 1}, {"device_type", 3}});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return heard->names().contains("model_success_connect_so") ||
                   heard->names().contains("model_success_connect_server");
        },
        kWaitMs));
    so->connect(rtmp->vo().nc.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard->names().contains("model_success_connect_so"); },
                                kWaitMs));
    // Together with the stream below this gives the first run something of each kind to leave
    // behind.
    rtmp->startUpdateTimer();
    rtmp->playNs()->play("nobody-publishes-this");
    ASSERT_EQ(dev.roomConnections().size(), 1);
    heard->heard.clear();

    // The same core is launched again. The checks that follow run without an event loop in
    // between, so the old run is closed within the launch itself.
    launch("second");
    EXPECT_EQ(clock.runningTimers(), 0);
    // The test's own pointers keep the replaced proxies alive, which allows looking at their state
    // after the core has let go of them.
    EXPECT_EQ(rtmp->vo().nc, nullptr);
    EXPECT_EQ(so->so(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dev.roomConnections().isEmpty(); }, kWaitMs));
    // Leaves room for anything late: real time for socket events, then 24000 on the fake clock,
    // two keep-alive periods, for a tick of the old run.
    QTest::qWait(200);
    clock.advance(24000);
    // The new run's start-up is all there is to hear.
    EXPECT_EQ(heard->names(), QStringList{"start_up"});
    // The new run registers a new proxy, so a pointer fetched before a relaunch refers to the
    // closed one and has to be fetched again.
    EXPECT_NE(core->retrieveProxy(Pub_RtmpProxy::NAME), rtmp);
}

}  // namespace
