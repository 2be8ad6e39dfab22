/*
 * Runs a development server process for each test and talks to its room service over RTMP, while
 * steering the same service through control requests. RoomClient records the callbacks it was told
 * to listen for, and the tests compare them with what was scripted or pushed. Callbacks arrive
 * only while the event loop spins, so a test has to wait with waitHeard before it reads the
 * recorded entries.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "platform/rtmp/CallTable.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/NetStream.h"
#include "support/DevserverProcess.h"

namespace {

constexpr int kWaitMs = 5000;

// A bare room client: what the server calls back, by name, in arrival order.
class RoomClient {
public:
    // Only the callbacks named here are recorded, so a test lists every name it wants to count or
    // wait for. Entries of different names share one list, which is what lets the tests check
    // order across them.
    explicit RoomClient(const QStringList& names) {
        for (const QString& name : names) {
            calls.add(name, [this, name](const QVariantList& args) {
                // Keeps the first argument only; if it is missing or not a map, the record is
                // empty.
                heard.append({name, args.value(0).toMap()});
            });
        }
        connection.setClient(&calls);
        QObject::connect(
            &connection, &rtmp::NetConnection::netStatus,
            [this](const QVariantMap& info) { status.append(info.value("code").toString()); });
    }
    // Waits for the first status of any kind, so a refusal returns false at once and only a silent
    // server costs the full wait. The status list is never cleared, so a second attempt on the
    // same client would be judged by the first one's result; use a new client for each attempt.
    bool connectTo(quint16 port, const QVariantMap& record) {
        connection.connect(
            QStringLiteral("rtmp://127.0.0.1:%1/velora_server_chat/demo-room").arg(port), {record});
        return QTest::qWaitFor([&] { return !status.isEmpty(); }, kWaitMs) &&
               status.first() == "NetConnection.Connect.Success";
    }
    // Counts everything heard since the client was made, not since the last wait: after
    // waitHeard(1), waiting for one more means waitHeard(2).
    bool waitHeard(int count) {
        return QTest::qWaitFor([&] { return heard.size() >= count; }, kWaitMs);
    }

    struct Heard {
        QString name;
        QVariantMap record;
    };
    rtmp::CallTable calls;
    rtmp::NetConnection connection;
    QStringList status;
    QList<Heard> heard;
};

const QVariantMap kPublisher{
    {"token", "demo-token-publisher"}, {"member_type", 1}, {"device_type", 3}};

class RoomServiceTest : public ::testing::Test {
protected:
    // A new process per test keeps scripts, pushes and logged calls from leaking into the next
    // one. A failed assertion here also keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(dev.start()); }
    DevserverProcess dev;
};

TEST_F(RoomServiceTest, ScriptedModesFieldsAndPushesShapeTheAnswers) {
    RoomClient client(
        {"responseStartWait", "responseAddClient", "responseEndChat", "getStartWait", "getCustom"});
    ASSERT_TRUE(client.connectTo(dev.roomPort(), kPublisher));
    // Each script sets how one call is answered: the mode picks the result, the fields are added
    // to the answer, and the pushes follow after their delay.
    ASSERT_TRUE(dev.roomControl(
        "script", {{"call", "requestStartWait"},
                   {"mode", "success"},
                   {"fields", QJsonObject{{"extra", 7}}},
                   {"pushes", QJsonArray{QJsonObject{{"name", "getCustom"},
                                                     {"args", QJsonArray{QJsonObject{{"n", 1}}}},
                                                     {"delay_ms", 50}}}}}));
    ASSERT_TRUE(dev.roomControl("script", {{"call", "requestAddClient"},
                                           {"mode", "failed"},
                                           {"fields", QJsonObject{{"reason", 11}}}}));
    ASSERT_TRUE(dev.roomControl("script", {{"call", "requestEndChat"}, {"mode", "silent"}}));
    // Both refused scripts name a call that already has a valid one. The answer checked below
    // still carries extra = 7, so a refused script must leave the earlier one in force.
    EXPECT_FALSE(dev.roomControl("script", {{"call", "requestStartWait"}, {"mode", "sometimes"}}));
    EXPECT_FALSE(dev.roomControl("script", {{"call", "requestStartWait"}, {"pushes", "many"}}));

    // The silent call goes out first on purpose: if it were answered, responseEndChat would be
    // heard[0] and the order checks below would fail.
    client.connection.call("requestEndChat", {QVariantMap{}});
    client.connection.call("requestAddClient", {QVariantMap{}});
    client.connection.call("requestStartWait", {QVariantMap{{"x", 1}}});
    // Two answers and one push make three; the push comes last because of its 50 ms delay.
    ASSERT_TRUE(client.waitHeard(3));
    EXPECT_EQ(client.heard[0].name, "responseAddClient");
    // A failed mode shows as result 0 and a success as result 1, with the scripted fields beside
    // it.
    EXPECT_EQ(client.heard[0].record, (QVariantMap{{"result", 0}, {"reason", 11}}));
    EXPECT_EQ(client.heard[1].name, "responseStartWait");
    EXPECT_EQ(client.heard[1].record, (QVariantMap{{"result", 1}, {"extra", 7}}));
    EXPECT_EQ(client.heard[2].name, "getCustom");
    EXPECT_EQ(client.heard[2].record, (QVariantMap{{"n", 1}}));

    const QJsonArray calls = dev.roomCalls();
    // The log holds four entries although the client made three calls after connecting, so the
    // last call sits at index 3.
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls[3].toObject().value("call"), "requestStartWait");
    EXPECT_EQ(calls[3].toObject().value("record").toObject(), (QJsonObject{{"x", 1}}));
    EXPECT_EQ(calls[3].toObject().value("room_user_hash"), "demo-room-user-publisher");
}

TEST_F(RoomServiceTest, ConnectInfoGrantsItsTokenAndTheDefaultsCarryTheMemberAlong) {
    ASSERT_TRUE(dev.script("/sp/publisher/app/chat/php/get_connect_info.php", "success",
                           {{"token", "fresh-token"}, {"room_user_hash", "ruh-7"}}));
    // Scripting the token is not enough: the room refuses it until the connect info has been
    // fetched, which is why this attempt comes before the fetch and the accepted one after it.
    RoomClient refused({});
    EXPECT_FALSE(refused.connectTo(dev.roomPort(), {{"token", "fresh-token"}, {"member_type", 1}}));
    const QByteArray reply = dev.fetch("/sp/publisher/app/chat/php/get_connect_info.php?hash=h-7");
    ASSERT_TRUE(reply.contains("url=127.0.0.1%3A" + QByteArray::number(dev.roomPort())));

    RoomClient client({"responseAddClient", "getAddClient", "responsePublishKey", "getPublishKey"});
    ASSERT_TRUE(client.connectTo(dev.roomPort(), {{"token", "fresh-token"}, {"member_type", 1}}));
    client.connection.call("requestAddClient", {QVariantMap{}});
    client.connection.call("requestPublishKey", {QVariantMap{{"room_user_hash", "ruh-7"}}});
    // Two calls bring four callbacks. The hash in the second one comes from the query of the fetch
    // above, and the room_user_hash from the script, so both travelled with the token.
    ASSERT_TRUE(client.waitHeard(4));
    EXPECT_EQ(client.heard[1].name, "getAddClient");
    EXPECT_EQ(client.heard[1].record.value("hash"), "h-7");
    EXPECT_EQ(client.heard[1].record.value("room_user_hash"), "ruh-7");
    EXPECT_EQ(client.heard[3].name, "getPublishKey");
    EXPECT_EQ(client.heard[3].record.value("key"), "live_ruh-7");
    // The refused client is still alive here but does not count as a connection.
    EXPECT_EQ(dev.roomConnections().size(), 1);
}

TEST_F(RoomServiceTest, PushesReachTheirTargetAndBadControlsAreRefused) {
    // Here close is a callback like the others, listed so that the server's notice of closing can
    // be waited for.
    RoomClient publisher({"getNotice", "close"});
    RoomClient audience({"getNotice"});
    ASSERT_TRUE(publisher.connectTo(dev.roomPort(), kPublisher));
    ASSERT_TRUE(audience.connectTo(
        dev.roomPort(),
        {{"token", "demo-token-audience"}, {"member_type", 2}, {"room_hash", "demo-room"}}));
    ASSERT_TRUE(dev.roomControl("push", {{"name", "getNotice"},
                                         {"args", QJsonArray{QJsonObject{{"to", "one"}}}},
                                         {"target", "demo-room-user-audience"}}));
    // Without a target the push goes to both clients, so the audience hears two notices and the
    // publisher one.
    ASSERT_TRUE(
        dev.roomControl("push", {{"name", "getNotice"}, {"args", QJsonArray{QJsonObject{}}}}));
    ASSERT_TRUE(audience.waitHeard(2));
    ASSERT_TRUE(publisher.waitHeard(1));
    EXPECT_EQ(audience.heard[0].record, (QVariantMap{{"to", "one"}}));
    // Refused in turn: a push without a name, a close with an unknown mode, an unknown command,
    // and a delay that is not a number.
    EXPECT_FALSE(dev.roomControl("push", {{"args", QJsonArray{}}}));
    EXPECT_FALSE(dev.roomControl("close", {{"mode", "explode"}}));
    EXPECT_FALSE(dev.roomControl("teleport", {}));
    EXPECT_FALSE(dev.roomControl("performer", {{"two_shot_delay_ms", "soon"}}));
    ASSERT_TRUE(dev.roomControl("close", {{"target", "demo-room-user-publisher"}}));
    ASSERT_TRUE(publisher.waitHeard(2));
    // Also shows that the targeted notice stayed with the audience; had the publisher received it
    // too, heard[1] would be a getNotice.
    EXPECT_EQ(publisher.heard[1].name, "close");
    ASSERT_TRUE(dev.roomControl("close", {{"mode", "drop"}}));
    // Polled, because the connections need not be gone yet when the control request returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dev.roomConnections().isEmpty(); }, kWaitMs));
}

}  // namespace

namespace {

// The stand-in's synthetic viewer is announced to the waiting performer and its moving
// picture plays under the key the room hands out for it.
TEST_F(RoomServiceTest, PartnerJoinsTheWaitingPerformerAndPublishesUnderItsKey) {
    RoomClient performer({"getAddClient"});
    // Refused while no performer is connected; the same request succeeds further down once one is.
    EXPECT_FALSE(dev.roomControl("partner", {}));
    ASSERT_TRUE(performer.connectTo(dev.roomPort(), kPublisher));
    // Comments that are no list of texts start no viewer.
    EXPECT_FALSE(dev.roomControl("partner", {{"comments", QJsonArray{1}}}));
    EXPECT_FALSE(dev.roomControl("partner", {{"comments", "こんにちは"}}));
    ASSERT_TRUE(dev.roomControl("partner", {}));
    ASSERT_TRUE(performer.waitHeard(1)) << QJsonDocument(dev.roomCalls()).toJson().toStdString();
    const QVariantMap partner = performer.heard[0].record;
    EXPECT_EQ(partner.value("member_type").toInt(), 2);
    // Same form as the key handed out for requestPublishKey: live_ followed by the room_user_hash.
    const QString key = "live_" + partner.value("room_user_hash").toString();

    rtmp::NetStream play(&performer.connection);
    int videoMessages = 0;
    // Connected before play, so that no early message is missed. Waiting for three messages shows
    // a running picture rather than a single one.
    QObject::connect(&play, &rtmp::NetStream::videoReceived, [&] { ++videoMessages; });
    play.play(key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return videoMessages >= 3; }, kWaitMs));
}

}  // namespace
