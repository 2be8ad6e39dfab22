/*
 * Builds small silent WAV files in memory to test the duration parser, then writes one to a
 * temporary directory to test playback through Sound and SoundChannel. The playback tests share a
 * fixture that sets up a scoped media backend and the sound file before the test body runs. They
 * hold channels by QPointer, so a test can see when a channel has gone. Two tables of cases cover
 * the header parsing and the clamping of the app volume.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <limits>

#include "platform/media/ScopedMediaBackend.h"
#include "platform/media/Sound.h"
#include "platform/media/WaveHeader.h"

namespace {

using media::ScopedMediaBackend;

// Shifts the bytes out lowest first, so the result is little-endian on any host: 16 in 4 bytes
// gives 10 00 00 00 in hex.
void appendLe(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xff));
}

// A silent 16-bit mono PCM WAV of the given length, with an extra chunk before the data.
QByteArray wav(int durationMs, int rate = 8000) {
    // Whole samples first, then two bytes for each: 250 ms at 8000 Hz is 2000 samples, 4000 bytes.
    const quint32 dataBytes = quint32(rate * durationMs / 1000 * 2);
    QByteArray out("RIFF");
    // The RIFF size leaves out its own 8-byte header. It counts WAVE (4), the fmt chunk (24), the
    // LIST chunk (12), the data header (8) and the samples.
    appendLe(out, 4 + 24 + 12 + 8 + dataBytes, 4);
    out.append("WAVEfmt ");
    appendLe(out, 16, 4);
    appendLe(out, 1, 2);
    appendLe(out, 1, 2);
    appendLe(out, quint32(rate), 4);
    appendLe(out, quint32(rate * 2), 4);
    appendLe(out, 2, 2);
    appendLe(out, 16, 2);
    out.append("LIST");
    // An odd chunk size is followed by a pad byte that the size does not count. A parser that
    // skips only 3 bytes lands one short and misses the data chunk.
    appendLe(out, 3, 4);
    out.append("abc\0", 4);
    out.append("data");
    appendLe(out, dataBytes, 4);
    out.append(QByteArray(qsizetype(dataBytes), '\0'));
    return out;
}

struct HeaderCase {
    const char* label;
    QByteArray bytes;
    int expectedMs;
};

class WaveHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(WaveHeaders, GiveTheDuration) {
    EXPECT_EQ(media::WaveHeader::durationMs(GetParam().bytes), GetParam().expectedMs);
}

// The headers take 56 bytes. The truncated case keeps 8000 of 16000 data bytes, so the duration
// must follow the bytes present (500 ms), not the declared size. Cutting at 36 stops right after
// the fmt chunk.
INSTANTIATE_TEST_SUITE_P(
    Table, WaveHeaders,
    ::testing::Values(HeaderCase{"quarterSecond", wav(250), 250},
                      HeaderCase{"truncatedData", wav(1000).left(44 + 12 + 8000), 500},
                      HeaderCase{"noDataChunk", wav(250).left(36), -1},
                      HeaderCase{"notRiff", QByteArray("RIFX") + wav(250).mid(4), -1},
                      HeaderCase{"empty", QByteArray(), -1}),
    [](const auto& info) { return std::string(info.param.label); });

class SyntheticSounds : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QFile file(dir_.filePath(QStringLiteral("beep.wav")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when SetUp returns, before a test plays it.
        file.write(wav(kDurationMs));
        source_ = QUrl::fromLocalFile(file.fileName());
    }

    static constexpr int kDurationMs = 150;
    ScopedMediaBackend scope_;
    QTemporaryDir dir_;
    QUrl source_;
};

TEST_F(SyntheticSounds, EndAfterEveryLoopHasPlayed) {
    for (int loops : {1, 2}) {
        QElapsedTimer clock;
        // Started before play(), so the measured time covers the whole playback: two loops of 150
        // ms must take at least 295 ms and less than 1300 ms.
        clock.start();
        QPointer<media::SoundChannel> channel = media::Sound(source_).play(0.5, loops);
        ASSERT_TRUE(channel);
        QSignalSpy complete(channel.data(), &media::SoundChannel::soundComplete);
        QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 5000);
        EXPECT_GE(clock.elapsed(), kDurationMs * loops - 5) << loops;
        EXPECT_LT(clock.elapsed(), kDurationMs * loops + 1000) << loops;
        // Nothing here deletes the channel. It has to go by itself once complete, without
        // signalling a second time.
        QTRY_VERIFY(channel.isNull());
        EXPECT_EQ(complete.count(), 1);
    }
}

TEST_F(SyntheticSounds, StopEndsWithoutCompleteAndPlaybacksOverlap) {
    QPointer<media::SoundChannel> stopped = media::Sound(source_).play();
    QPointer<media::SoundChannel> other = media::Sound(source_).play();
    ASSERT_TRUE(stopped && other);
    QSignalSpy stoppedComplete(stopped.data(), &media::SoundChannel::soundComplete);
    QSignalSpy otherComplete(other.data(), &media::SoundChannel::soundComplete);
    stopped->stop();
    EXPECT_FALSE(stopped->isPlaying());
    // Both channels play the same file, so by the time this one completes the stopped one would
    // have completed too, had stop() not ended it.
    QTRY_COMPARE_WITH_TIMEOUT(otherComplete.count(), 1, 5000);
    EXPECT_EQ(stoppedComplete.count(), 0);
}

TEST_F(SyntheticSounds, UnreadableSoundGivesNoPlayback) {
    EXPECT_EQ(media::Sound(QUrl::fromLocalFile(dir_.filePath("missing.wav"))).play(), nullptr);
    EXPECT_EQ(media::Sound().play(), nullptr);
}

TEST_F(SyntheticSounds, ChannelFollowsTheAppVolume) {
    auto& backend = scope_.backend();
    backend.setVolume(0.8);
    QPointer<media::SoundChannel> channel = media::Sound(source_).play(0.5);
    ASSERT_TRUE(channel);
    // The channel's 0.5 times the app's 0.8. The second check changes the app volume under an
    // existing channel, so the product must not be fixed at play().
    EXPECT_DOUBLE_EQ(channel->effectiveVolume(), 0.4);
    backend.setVolume(0.0);
    EXPECT_DOUBLE_EQ(channel->effectiveVolume(), 0.0);
}

struct VolumeCase {
    double asked;
    double kept;
};

class AppVolume : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(AppVolume, IsClampedToZeroToOne) {
    ScopedMediaBackend scope;
    scope.backend().setVolume(GetParam().asked);
    EXPECT_DOUBLE_EQ(scope.backend().volume(), GetParam().kept);
}

// NaN compares false with both bounds, so plain comparisons would let it through; it has to come
// out as 0.
INSTANTIATE_TEST_SUITE_P(
    Table, AppVolume,
    ::testing::Values(VolumeCase{0.8, 0.8}, VolumeCase{0.0, 0.0}, VolumeCase{1.0, 1.0},
                      VolumeCase{1.5, 1.0}, VolumeCase{-0.2, 0.0},
                      VolumeCase{std::numeric_limits<double>::quiet_NaN(), 0.0}));

}  // namespace
