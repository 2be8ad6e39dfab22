/*
 * Joins two Transport objects over a real loopback socket pair and checks the protocol work they
 * do on their own: answering pings, acknowledging received bytes and following the peer's chunk
 * size. TransportPair brings both through the handshake first; the tests then send from one end
 * and record the signals raised at the other.
 */
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "RtmpLoopback.h"
#include "platform/rtmp/MessageType.h"
#include "platform/rtmp/Transport.h"
#include "platform/rtmp/UserControlEvent.h"

using namespace rtmp;
using namespace rtmp::test;

namespace {

// A client and a server transport over one loopback socket pair.
struct TransportPair {
    TransportPair() {
        listener.listen(QHostAddress::LocalHost);
        auto* socket = new QTcpSocket;
        client = std::make_unique<Transport>(socket, Handshake::Role::Client);
        // Connected before connectToHost(), so the signal that starts the client's handshake
        // cannot be missed.
        QObject::connect(socket, &QTcpSocket::connected, client.get(), &Transport::start);
        socket->connectToHost(QHostAddress::LocalHost, listener.serverPort());
        waitUntil([&] { return listener.hasPendingConnections(); });
        server =
            std::make_unique<Transport>(listener.nextPendingConnection(), Handshake::Role::Server);
        // The accepted socket is already connected and will not emit connected again, so the
        // server is started directly.
        server->start();
        // Both ends live in this thread, and the handshake moves on only while this wait runs the
        // event loop.
        waitUntil([&] { return client->isReady() && server->isReady(); });
    }
    // Declared first so that it is destroyed last: the accepted socket starts out as its child,
    // and server works on that socket.
    QTcpServer listener;
    std::unique_ptr<Transport> client;
    std::unique_ptr<Transport> server;
};

}  // namespace

TEST(Transport, PingRequestIsAnsweredAndStreamBeginPassedOn) {
    TransportPair pair;
    ASSERT_TRUE(pair.client->isReady());
    QList<QPair<quint16, quint32>> atServer;
    QList<QPair<quint16, quint32>> atClient;
    QObject::connect(pair.server.get(), &Transport::userControl, [&](quint16 e, quint32 v) {
        atServer.append({e, v});
    });
    QObject::connect(pair.client.get(), &Transport::userControl, [&](quint16 e, quint32 v) {
        atClient.append({e, v});
    });
    pair.server->sendUserControl(UserControlEvent::StreamBegin, 1);
    // The client's transport answers by itself with the same value, 12345, and does not raise
    // userControl for the request.
    pair.server->sendUserControl(UserControlEvent::PingRequest, 12345);
    ASSERT_TRUE(waitUntil([&] { return !atServer.isEmpty(); }));
    EXPECT_EQ(atServer[0], qMakePair(quint16(UserControlEvent::PingResponse), quint32(12345)));
    // Needs no wait: StreamBegin was sent before the ping, so it had been handled by the time the
    // answer came back.
    EXPECT_EQ(atClient, (QList<QPair<quint16, quint32>>{{UserControlEvent::StreamBegin, 1}}));
}

TEST(Transport, AcknowledgesEachWindowAndFollowsChunkSizeChanges) {
    TransportPair pair;
    QList<quint32> acks;
    QList<Message> atClient;
    QList<Message> atServer;
    QObject::connect(pair.server.get(), &Transport::acknowledged,
                     [&](quint32 sequence) { acks.append(sequence); });
    QObject::connect(pair.client.get(), &Transport::messageReceived,
                     [&](const Message& m) { atClient.append(m); });
    QObject::connect(pair.server.get(), &Transport::messageReceived,
                     [&](const Message& m) { atServer.append(m); });
    pair.server->sendWindowAndBandwidth(5000);
    // Each direction has its own size. The 3000-byte payload takes three chunks from the server
    // (1000 each) and five from the client (four of 700, then 200), and a receiver that missed the
    // change would split the stream wrongly.
    pair.server->setOutgoingChunkSize(1000);
    pair.client->setOutgoingChunkSize(700);
    const Message video{6, MessageType::Video, 0, 1, QByteArray(3000, 'v')};
    for (int i = 0; i < 3; ++i) {
        pair.server->send(video);
        pair.client->send(video);
    }
    ASSERT_TRUE(waitUntil([&] { return atClient.size() == 3 && atServer.size() == 3; }));
    EXPECT_EQ(atClient[2].payload, video.payload);
    EXPECT_EQ(atServer[2].payload, video.payload);
    ASSERT_TRUE(waitUntil([&] { return !acks.isEmpty(); }));
    // Three payloads make 9000 bytes, which passes the 5000-byte window, so at least one
    // acknowledgement is due, and its count cannot be below the window.
    EXPECT_GE(acks[0], 5000u);
}
