/*
 * Connects client NetConnections to an in-process server over loopback and reads the outcome from
 * the status codes they report. A client that connects has Connect.Success as its first code, so
 * many tests wait for a second code and look at index 1. The server's end of the connection lets a
 * test send calls, raw messages and statuses to the client. The cases cover connecting, calls in
 * both directions, undecodable messages and the ways a connection ends.
 */
#include <gtest/gtest.h>

#include "RtmpLoopback.h"
#include "platform/rtmp/CommandCodec.h"
#include "platform/rtmp/MessageType.h"
#include "support/HeldPort.h"

using namespace rtmp;
using namespace rtmp::test;

namespace {

// Sent both as an extra connect argument and as a call argument, then compared whole at the other
// end.
const QVariantMap kRecord{{u"token"_qs, u"t0k"_qs}, {u"member_type"_qs, 1}, {u"device_type"_qs, 3}};

}  // namespace

TEST(NetConnection, ConnectSendsRecordAndExtraArgsAndSucceeds) {
    Loopback loop;
    QVariantMap seenRecord;
    QVariantList seenArgs;
    loop.server.setConnectHandler(
        [&](const QVariantMap& record, const QVariantList& args, QString&) {
            seenRecord = record;
            seenArgs = args;
            return true;
        });
    StatusLog log;
    // connectClient points this at the server's end of the same connection.
    ServerConnection* side = nullptr;
    auto client = loop.connectClient(log, &side, {kRecord});
    EXPECT_EQ(log.codes, QStringList{u"NetConnection.Connect.Success"_qs});
    EXPECT_TRUE(client->connected());
    EXPECT_EQ(seenRecord.value(u"app"_qs).toString(), u"room/abc"_qs);
    EXPECT_EQ(seenRecord.value(u"tcUrl"_qs).toString(), loop.url());
    // 3 is the RTMP value for AMF3, and the server's end has to switch to it, as checked below.
    EXPECT_EQ(seenRecord.value(u"objectEncoding"_qs).toDouble(), 3.0);
    EXPECT_EQ(seenArgs, QVariantList{kRecord});  // AMF3 keeps the integers
    ASSERT_TRUE(side);
    EXPECT_TRUE(side->usesAmf3());
}

TEST(NetConnection, RejectedAndUnreachableConnectsFail) {
    Loopback loop;
    // Returning false refuses the connect, and the text put into why reaches the client as the
    // status description.
    loop.server.setConnectHandler([](const QVariantMap&, const QVariantList&, QString& why) {
        why = u"no room"_qs;
        return false;
    });
    StatusLog rejected;
    auto client = std::make_unique<NetConnection>();
    rejected.watch(client.get());
    client->connect(loop.url(), {kRecord});
    ASSERT_TRUE(waitUntil([&] { return !rejected.codes.isEmpty(); }));
    EXPECT_EQ(rejected.codes.first(), u"NetConnection.Connect.Rejected"_qs);
    EXPECT_EQ(rejected.last.value(u"description"_qs).toString(), u"no room"_qs);
    EXPECT_FALSE(client->connected());

    const HeldPort closed;
    const quint16 port = closed.port();
    // Three ways to fail: a port that gives no connection, a scheme other than rtmp, and a URL
    // with no application name. Each has to end in exactly one Failed status.
    for (const QString& url :
         {u"rtmp://127.0.0.1:%1/app"_qs.arg(port), u"http://x/app"_qs, u"rtmp://127.0.0.1"_qs}) {
        SCOPED_TRACE(url.toStdString());
        StatusLog failed;
        NetConnection connection;
        // Watching starts before connect(), so a status raised inside connect() itself isn't
        // missed.
        failed.watch(&connection);
        connection.connect(url);
        ASSERT_TRUE(waitUntil([&] { return !failed.codes.isEmpty(); }));
        EXPECT_EQ(failed.codes, QStringList{u"NetConnection.Connect.Failed"_qs});
        EXPECT_FALSE(connection.connected());
    }
}

TEST(NetConnection, CallsTravelBothWays) {
    Loopback loop;
    StatusLog log;
    ServerConnection* side = nullptr;
    auto client = loop.connectClient(log, &side);
    ASSERT_TRUE(side);

    CallTable serverTable;
    QVariantList atServer;
    serverTable.add(u"requestAddClient"_qs, [&](const QVariantList& args) { atServer = args; });
    // The table given to setClient() answers the calls that arrive at that end: this one serves
    // the client's calls, clientTable the server's.
    side->setClient(&serverTable);
    CallTable clientTable;
    QVariantList atClient;
    clientTable.add(u"getAddClient"_qs, [&](const QVariantList& args) { atClient = args; });
    client->setClient(&clientTable);

    bool answered = false;
    // The first callback of the Responder runs on a result. The handler at the server returns
    // nothing, yet the call still has to be answered.
    client->call(u"requestAddClient"_qs, {kRecord},
                 Responder{[&](const QVariantList&) { answered = true; }, {}});
    side->call(u"getAddClient"_qs, {QVariantMap{{u"hash"_qs, u"h1"_qs}}});
    // atServer needs no wait of its own, because the answer comes after the server's handler has
    // run.
    ASSERT_TRUE(waitUntil([&] { return answered && !atClient.isEmpty(); }));
    EXPECT_EQ(atServer, QVariantList{kRecord});
    EXPECT_EQ(atClient, (QVariantList{QVariantMap{{u"hash"_qs, u"h1"_qs}}}));
}

TEST(NetConnection, UnknownMethodsRaiseErrorsAndKeepTheConnection) {
    Loopback loop;
    StatusLog log;
    ServerConnection* side = nullptr;
    auto client = loop.connectClient(log, &side);
    ASSERT_TRUE(side);
    CallTable clientTable;
    int pings = 0;
    clientTable.add(u"ping"_qs, [&](const QVariantList&) { ++pings; });
    client->setClient(&clientTable);
    QStringList asyncErrors;
    QObject::connect(client.get(), &NetConnection::asyncError,
                     [&](const QString& message) { asyncErrors.append(message); });

    // Messages on a connection arrive in order, so once the ping has run the unknown call before
    // it has been dealt with and asyncErrors can be read without another wait.
    side->call(u"noSuchHandler"_qs, {});
    side->call(u"ping"_qs, {});
    ASSERT_TRUE(waitUntil([&] { return pings == 1; }));
    ASSERT_EQ(asyncErrors.size(), 1);
    EXPECT_TRUE(asyncErrors[0].contains(u"noSuchHandler"_qs));

    // The server knows no such method either: the call fails, the connection stays.
    client->call(u"requestNothing"_qs, {});
    // The call was given no Responder, so its failure shows up as a status of the connection.
    ASSERT_TRUE(waitUntil([&] { return log.has(u"NetConnection.Call.Failed"_qs); }));
    EXPECT_TRUE(client->connected());
    // A second ping shows that the connection still carries calls, beyond what connected() says.
    side->call(u"ping"_qs, {});
    EXPECT_TRUE(waitUntil([&] { return pings == 2; }));
}

TEST(NetConnection, HostileServerMessagesEndTheConnectionWithFailure) {
    struct Case {
        const char* name;
        quint8 type;
        QByteArray payload;
    };
    // Each payload breaks off or breaks a rule of its message type. In the first, 02 marks an AMF0
    // string and 00ff claims 255 bytes, but one byte follows. The decoder has to notice this from
    // the bytes left and not read past the end.
    const Case cases[] = {
        {"AMF0 command cut short", MessageType::CommandAmf0, QByteArray::fromHex("0200ff61")},
        {"AMF3 command without format byte", MessageType::CommandAmf3,
         QByteArray::fromHex("02000161")},
        {"command without transaction id", MessageType::CommandAmf0,
         QByteArray::fromHex("020001610201")},
        {"AMF3 object with a bad reference", MessageType::CommandAmf3,
         QByteArray::fromHex("0002000161"
                             "000000000000000000"
                             "05"
                             "110a04")},
        {"shared object header cut short", MessageType::SharedObjectAmf0,
         QByteArray::fromHex("0005")},
        {"chunk size of zero", MessageType::SetChunkSize, QByteArray(4, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends its connection, so the next one needs a new server and client.
        Loopback loop;
        StatusLog log;
        ServerConnection* side = nullptr;
        auto client = loop.connectClient(log, &side);
        ASSERT_TRUE(side);
        // The fourth field is the stream id; 0 addresses the connection itself and not one of its
        // streams.
        side->sendMessage(Message{3, c.type, 0, 0, c.payload});
        // Two codes: Success from connecting, then the failure under test.
        ASSERT_TRUE(waitUntil([&] { return log.codes.size() == 2; }));
        EXPECT_EQ(log.codes[1], u"NetConnection.Connect.Failed"_qs);
        EXPECT_EQ(log.last.value(u"level"_qs).toString(), u"error"_qs);
        EXPECT_FALSE(client->connected());
    }
}

TEST(NetConnection, ServerClosingAndClientClosingReportClosed) {
    Loopback loop;
    StatusLog log;
    ServerConnection* side = nullptr;
    auto client = loop.connectClient(log, &side);
    ASSERT_TRUE(side);
    side->close();
    // The server's close has to travel to the client, so the second code is waited for.
    ASSERT_TRUE(waitUntil([&] { return log.codes.size() == 2; }));
    EXPECT_EQ(log.codes[1], u"NetConnection.Connect.Closed"_qs);

    StatusLog second;
    auto other = loop.connectClient(second);
    other->close();
    // Closing from the client's own side reports the status before close() returns, so no wait is
    // needed. value(1) yields an empty string if the code is absent, where an index would go out
    // of range.
    EXPECT_EQ(second.codes.value(1), u"NetConnection.Connect.Closed"_qs);
    EXPECT_FALSE(other->connected());
    other->call(u"afterClose"_qs, {});  // nothing to send to, nothing breaks
}

TEST(NetConnection, ServerStatusOnStreamZeroIsPassedOn) {
    Loopback loop;
    StatusLog log;
    ServerConnection* side = nullptr;
    auto client = loop.connectClient(log, &side);
    ASSERT_TRUE(side);
    // Stream 0 is the connection's own, so the status shows up on the NetConnection with its code
    // unchanged, and the client no longer counts as connected.
    side->sendStatus(
        0, {{u"code"_qs, u"NetConnection.Connect.AppShutdown"_qs}, {u"level"_qs, u"error"_qs}});
    ASSERT_TRUE(waitUntil([&] { return log.codes.size() == 2; }));
    EXPECT_EQ(log.codes[1], u"NetConnection.Connect.AppShutdown"_qs);
    EXPECT_FALSE(client->connected());
}
