/*
 * Checks what a player who joins a running stream is sent. The first test feeds hand-made messages
 * to the cache alone, the second goes through a loopback server with one publisher and two streams
 * on the player's connection. Both use timestamps to tell which messages came out.
 */
#include <gtest/gtest.h>

#include "RtmpLoopback.h"
#include "platform/rtmp/LiveStreamCache.h"
#include "platform/rtmp/MessageType.h"
#include "platform/rtmp/NetStream.h"

using namespace rtmp;
using namespace rtmp::test;

namespace {

// FLV video bodies: 0x17 is an AVC key frame, 0x27 an AVC inter frame, and a second byte of 0
// marks the decoder configuration. The explicit length 5 keeps the zero bytes, at which a plain C
// string would end.
const QByteArray kHeader = QByteArray("\x17\x00\x00\x00\x00", 5) + "avcC";
const QByteArray kKey = QByteArray("\x17\x01\x00\x00\x00", 5) + "key";
const QByteArray kInter = QByteArray("\x27\x01\x00\x00\x00", 5) + "inter";

Message video(quint32 timestamp, const QByteArray& payload) {
    Message m;
    m.typeId = MessageType::Video;
    m.timestamp = timestamp;
    m.payload = payload;
    return m;
}

QList<quint32> timestampsOf(const QList<Message>& messages) {
    QList<quint32> out;
    for (const Message& m : messages) out.append(m.timestamp);
    return out;
}

}  // namespace

// A player who joins late gets the configuration and the group since the last key frame;
// nothing from before that key frame, nothing without one, and never an unbounded group.
TEST(LiveStreamCache, KeepsTheConfigurationAndTheFramesSinceTheLastKeyFrame) {
    LiveStreamCache cache;
    cache.take(video(0, kHeader));
    cache.take(video(10, kInter));  // no key frame yet: nothing to start from
    EXPECT_EQ(timestampsOf(cache.forLatePlayer()), QList<quint32>({0}));

    cache.take(video(20, kKey));
    cache.take(video(30, kInter));
    // This key frame opens a new group, so 20 and 30 go, while the configuration at 0 stays in
    // front of 40 and 50.
    cache.take(video(40, kKey));
    cache.take(video(50, kInter));
    EXPECT_EQ(timestampsOf(cache.forLatePlayer()), QList<quint32>({0, 40, 50}));

    cache.dropFrames();
    EXPECT_EQ(timestampsOf(cache.forLatePlayer()), QList<quint32>({0}))
        << "a departed publisher's frames go, its configuration stays";

    cache.take(video(60, kKey));
    // Together with the key frame at 60 the group comes to kMaxMessages + 1 messages. It goes as a
    // whole, since inter frames without their key frame can't be decoded.
    for (qsizetype i = 0; i < LiveStreamCache::kMaxMessages; ++i) cache.take(video(70, kInter));
    EXPECT_EQ(cache.forLatePlayer().size(), 1) << "a group over the bound is dropped";
    cache.take(video(80, kInter));
    EXPECT_EQ(cache.forLatePlayer().size(), 1) << "and stays dropped until the next key frame";
}

// Over loopback: a player who plays a running stream gets a picture at once, before the
// publisher's next key frame.
TEST(LiveStreamCache, ALatePlayerGetsThePictureBeforeTheNextKeyFrame) {
    TwoClients clients;
    FakeSource camera;
    NetStream out(clients.publisher.get());
    StatusLog outLog;
    outLog.watch(&out);
    out.attachCamera(&camera);
    out.publish(u"cam1"_qs);
    ASSERT_TRUE(waitUntil([&] { return outLog.has(u"NetStream.Publish.Start"_qs); }));
    QList<quint32> received;
    NetStream watcher(clients.player.get());
    QObject::connect(&watcher, &NetStream::videoReceived,
                     [&](quint32 ts, const QByteArray&) { received.append(ts); });
    StatusLog watcherLog;
    watcherLog.watch(&watcher);
    watcher.play(u"cam1"_qs);
    ASSERT_TRUE(waitUntil([&] { return watcherLog.has(u"NetStream.Play.Start"_qs); }));
    camera.emitFrame({MediaFrame::Kind::Video, 0, kHeader});
    camera.emitFrame({MediaFrame::Kind::Video, 40, kKey});
    camera.emitFrame({MediaFrame::Kind::Video, 80, kInter});
    // Once the watcher has all three frames the server has handled them, so the late stream can't
    // receive them as live traffic.
    ASSERT_TRUE(waitUntil([&] { return received.size() == 3; }));

    NetStream late(clients.player.get());
    QList<quint32> lateReceived;
    QObject::connect(&late, &NetStream::videoReceived,
                     [&](quint32 ts, const QByteArray&) { lateReceived.append(ts); });
    late.play(u"cam1"_qs);
    // The camera emits nothing more, so these three frames come from what the server kept, with
    // their first timestamps.
    ASSERT_TRUE(waitUntil([&] { return lateReceived.size() == 3; }));
    EXPECT_EQ(lateReceived, QList<quint32>({0, 40, 80}));
}
