#include <gtest/gtest.h>

#include <QPainter>
#include <QSet>
#include <QTest>

#include "CodecTestSupport.h"
#include "platform/media/ScopedMediaBackend.h"
#include "platform/media/StreamPlayer.h"
#include "platform/media/VideoEncoder.h"
#include "platform/rtmp/NetStream.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/RuntimeServices.h"
#include "rtmp/RtmpLoopback.h"

using namespace media;
using namespace media::test;

namespace {

constexpr int kWaitMs = 10000;
constexpr int kFrameMs = 66;

// A picture unlike the one before: a bar that moves with the frame number.
QImage pictureNumber(int n) {
    QImage image = quadrants(160, 120);
    QPainter painter(&image);
    painter.fillRect((n * 4) % 150, 0, 10, 120, Qt::black);
    return image;
}

// The messages a publisher sends: the sequence header, then count pictures, key pictures at
// the given indexes only, picture i at i * kFrameMs.
QList<rtmp::MediaFrame> encodedStream(int count, const QSet<int>& keys) {
    VideoEncoder encoder;
    QList<rtmp::MediaFrame> frames;
    QObject::connect(&encoder, &VideoEncoder::encoded,
                     [&](const rtmp::MediaFrame& frame) { frames.append(frame); });
    const VideoEncoder::Settings settings{160, 120, 15, 0, 60, 300};
    for (int i = 0; i < count; ++i)
        encoder.encode(pictureNumber(i), quint32(i * kFrameMs), settings, keys.contains(i));
    return frames;
}

quint32 timestampOf(int picture) {
    return quint32(picture * kFrameMs);
}

// The player's timers run on a fake clock, so only the test says when the decoder has been
// behind for too long.
struct FakeTimedPlayer {
    explicit FakeTimedPlayer(rtmp::NetStream& stream) {
        runtime::RuntimeServices::install(nullptr, &clock);
        player = std::make_unique<StreamPlayer>(stream);
        runtime::RuntimeServices::install(nullptr, nullptr);
    }
    runtime::FakeClock clock;
    std::unique_ptr<StreamPlayer> player;
};

}  // namespace

// A player who joins late gets the server's cached group of pictures in one read, then the
// live pictures one at a time. The group is decoded through to its newest picture, and the
// pictures after it show as they come, without waiting for the next key frame.
TEST(StreamPlayer, ShowsTheNewestOfABurstAndKeepsShowingWhatFollows) {
    constexpr int kGroup = 60;
    constexpr int kPaced = 20;
    const QList<rtmp::MediaFrame> stream = encodedStream(kGroup + kPaced, {0});
    ASSERT_EQ(stream.size(), 1 + kGroup + kPaced);
    ScopedMediaBackend backend;
    rtmp::test::TwoClients clients;
    rtmp::test::FakeSource camera;
    rtmp::NetStream out(clients.publisher.get());
    rtmp::test::StatusLog outLog;
    outLog.watch(&out);
    out.attachCamera(&camera);
    out.publish(u"burst"_qs);
    ASSERT_TRUE(rtmp::test::waitUntil([&] { return outLog.has(u"NetStream.Publish.Start"_qs); }));
    // A first player, so the test knows when the server holds the whole group.
    rtmp::NetStream early(clients.player.get());
    rtmp::test::StatusLog earlyLog;
    earlyLog.watch(&early);
    int earlyReceived = 0;
    QObject::connect(&early, &rtmp::NetStream::videoReceived, [&] { ++earlyReceived; });
    early.play(u"burst"_qs);
    ASSERT_TRUE(rtmp::test::waitUntil([&] { return earlyLog.has(u"NetStream.Play.Start"_qs); }));
    for (int i = 0; i <= kGroup; ++i) camera.emitFrame(stream[i]);
    ASSERT_TRUE(rtmp::test::waitUntil([&] { return earlyReceived == kGroup + 1; }, kWaitMs));

    rtmp::NetStream late(clients.player.get());
    FakeTimedPlayer timed(late);
    const VideoFrameSink& sink = timed.player->videoSink();
    late.play(u"burst"_qs);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return sink.lastTimestamp() == timestampOf(kGroup - 1); }, kWaitMs))
        << "shows the picture at " << sink.lastTimestamp();
    for (int i = kGroup; i < kGroup + kPaced; ++i) {
        const QImage before = sink.lastFrame();
        camera.emitFrame(stream[1 + i]);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return sink.lastTimestamp() == timestampOf(i); }, kWaitMs))
            << "picture " << i << " never shown; showing " << sink.lastTimestamp();
        EXPECT_NE(sink.lastFrame(), before) << i;
    }
    EXPECT_EQ(timed.player->rejectedPayloads(), 0);
}

// A decoder still behind when the limit runs out skips to the next key frame: the pictures
// between are not decoded at all, and the key picture and those after it show.
TEST(StreamPlayer, ADecoderBehindForTooLongSkipsToTheNextKeyFrame) {
    constexpr int kBurst = 20;
    const QList<rtmp::MediaFrame> stream = encodedStream(kBurst + 3, {0, kBurst + 1});
    ScopedMediaBackend backend;
    rtmp::NetConnection connection;
    rtmp::NetStream in(&connection);
    FakeTimedPlayer timed(in);
    QList<quint32> shown;
    QObject::connect(&timed.player->videoSink(), &VideoFrameSink::frameReceived,
                     [&](const QImage&, quint32 timestamp) { shown.append(timestamp); });
    const auto receive = [&](const rtmp::MediaFrame& frame) {
        emit in.videoReceived(frame.timestamp, frame.payload);
    };
    // All in one turn of the event loop: no outcome is back before the clock runs out.
    for (int i = 0; i <= kBurst; ++i) receive(stream[i]);
    timed.clock.advance(60 * 1000);
    receive(stream[1 + kBurst]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.contains(timestampOf(kBurst - 1)); }, kWaitMs));
    receive(stream[1 + kBurst + 1]);
    receive(stream[1 + kBurst + 2]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.contains(timestampOf(kBurst + 2)); }, kWaitMs));
    EXPECT_FALSE(shown.contains(timestampOf(kBurst))) << "an inter picture past the limit";
    EXPECT_EQ(timed.player->rejectedPayloads(), 0);
}
