/*
 * Runs both roles of the RTMP handshake against each other in memory, handing the bytes one side
 * returns to the other by feed(). start() comes first on both sides, and bytes that follow the
 * handshake have to come out of takeLeftover() unchanged.
 */
#include <gtest/gtest.h>

#include "platform/rtmp/Handshake.h"

using rtmp::Handshake;

TEST(Handshake, ClientAndServerCompleteAndKeepTrailingBytes) {
    Handshake client(Handshake::Role::Client);
    Handshake server(Handshake::Role::Server);
    const QByteArray c0c1 = client.start();
    ASSERT_EQ(c0c1.size(), 1 + Handshake::kPacketSize);
    EXPECT_EQ(c0c1.at(0), 3);
    EXPECT_TRUE(server.start().isEmpty());

    // The server's answer arrives in two pieces, followed by the first chunk bytes.
    const QByteArray s0s1s2 = server.feed(c0c1);
    ASSERT_EQ(s0s1s2.size(), 1 + 2 * Handshake::kPacketSize);
    EXPECT_EQ(s0s1s2.mid(1 + Handshake::kPacketSize), c0c1.mid(1));  // S2 echoes C1
    // 700 bytes end inside S1, so the client has to hold them and answer nothing yet.
    const QByteArray c2 = client.feed(s0s1s2.left(700));
    EXPECT_TRUE(c2.isEmpty());
    const QByteArray c2Rest = client.feed(s0s1s2.mid(700) + "chunk");
    EXPECT_EQ(c2Rest, s0s1s2.mid(1, Handshake::kPacketSize));  // C2 echoes S1
    EXPECT_TRUE(client.done());
    EXPECT_EQ(client.takeLeftover(), QByteArray("chunk"));

    // The server has sent everything by now but still waits for C2.
    EXPECT_FALSE(server.done());
    EXPECT_TRUE(server.feed(c2Rest + "more").isEmpty());
    EXPECT_TRUE(server.done());
    EXPECT_EQ(server.takeLeftover(), QByteArray("more"));
}

TEST(Handshake, OtherVersionsFail) {
    for (auto role : {Handshake::Role::Client, Handshake::Role::Server}) {
        Handshake handshake(role);
        handshake.start();
        // Long enough for either role's first input, so feed() can't just be waiting for more
        // bytes.
        QByteArray reply(1 + 2 * Handshake::kPacketSize, '\0');
        reply[0] = 6;
        EXPECT_TRUE(handshake.feed(reply).isEmpty());
        EXPECT_TRUE(handshake.failed());
        EXPECT_FALSE(handshake.error().isEmpty());
    }
}
