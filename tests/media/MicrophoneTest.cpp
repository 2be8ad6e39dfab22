/*
 * Exercises the synthetic backend's microphone, which produces a tone, through its gain, sample
 * rate, permission and silence settings. Samples arrive in chunks by signal while the event loop
 * runs, so the tests connect first, start the microphone and then wait. Loudness is checked twice,
 * from the samples themselves and from the reported activity level, which must agree.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstring>

#include "platform/media/ScopedMediaBackend.h"

namespace {

using media::ScopedMediaBackend;

// Joins the chunks of all recorded signals in order of arrival.
QList<qint16> samplesOf(const QSignalSpy& spy) {
    QList<qint16> all;
    for (const auto& args : spy) {
        const QByteArray pcm = args.first().toByteArray();
        for (qsizetype i = 0; i + 1 < pcm.size(); i += 2) {
            qint16 s;
            std::memcpy(&s, pcm.constData() + i, sizeof s);
            all.append(s);
        }
    }
    return all;
}

// Gain 50 leaves the tone as it is, 25 halves it and 100 doubles it to full scale.
struct GainCase {
    int gain;
    int expectedLevel;  // tone at half of full scale
};

class ToneMicrophoneGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(ToneMicrophoneGain, ScalesSamplesAndLevel) {
    ScopedMediaBackend scope;
    media::Microphone* mic = scope.backend().defaultMicrophone();
    ASSERT_NE(mic, nullptr);
    // A level of -1 means the microphone is not capturing, which differs from 0, a live but silent
    // one.
    EXPECT_EQ(mic->activityLevel(), -1);

    mic->setGain(GetParam().gain);
    QSignalSpy chunks(mic, &media::Microphone::samplesReady);
    mic->start();
    QTRY_VERIFY_WITH_TIMEOUT(chunks.count() >= 5, 5000);

    const QList<qint16> samples = samplesOf(chunks);
    ASSERT_FALSE(samples.isEmpty());
    // Compares by magnitude, since the largest swing may be negative, and abs is applied again
    // because the element found keeps its sign.
    const int peak = std::abs(*std::max_element(
        samples.begin(), samples.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); }));
    EXPECT_NEAR(peak * 100.0 / 32767, GetParam().expectedLevel, 2);
    EXPECT_NEAR(mic->activityLevel(), GetParam().expectedLevel, 2);

    mic->stop();
    EXPECT_EQ(mic->activityLevel(), -1);
}

INSTANTIATE_TEST_SUITE_P(Table, ToneMicrophoneGain,
                         ::testing::Values(GainCase{0, 0}, GainCase{25, 25}, GainCase{50, 50},
                                           GainCase{100, 100}));

TEST(ToneMicrophone, SampleCountFollowsTheRate) {
    ScopedMediaBackend scope;
    media::Microphone* mic = scope.backend().microphone(0);
    mic->setRate(16);
    EXPECT_EQ(mic->sampleRate(), 16000);

    // Each chunk brings every sample due since the start, however late it comes, so the
    // samples between two chunks follow the time between them on a busy machine too.
    QElapsedTimer clock;
    qint64 firstAt = -1;
    qint64 lastAt = 0;
    qint64 samples = 0;
    // Declared after the variables the lambda captures, so it is destroyed before them and takes
    // the connection with it.
    QObject context;
    QObject::connect(mic, &media::Microphone::samplesReady, &context, [&](const QByteArray& pcm) {
        // The first chunk only sets the starting time. Its samples were due before that moment, so
        // counting them would make the rate look too high.
        if (firstAt < 0) {
            firstAt = clock.elapsed();
            return;
        }
        samples += pcm.size() / qsizetype(sizeof(qint16));
        lastAt = clock.elapsed();
    });
    clock.start();
    mic->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastAt - firstAt >= 500; }, 10000));
    mic->stop();
    // At 16000 Hz, a 500 ms span should hold about 8000 samples, and the limits allow 10% either
    // way.
    const double perSecond = samples * 1000.0 / double(lastAt - firstAt);
    EXPECT_GT(perSecond, 16000 * 0.9);
    EXPECT_LE(perSecond, 16000 * 1.1);
}

TEST(ToneMicrophone, DeniedMicrophoneIsNotLive) {
    media::SyntheticMediaBackend::Script script;
    script.microphonePermission.initial = media::PermissionStatus::Denied;
    ScopedMediaBackend scope(script);
    media::Microphone* mic = scope.backend().microphone(0);
    QSignalSpy chunks(mic, &media::Microphone::samplesReady);
    mic->start();
    QTest::qWait(100);
    EXPECT_EQ(chunks.count(), 0);
    EXPECT_EQ(mic->activityLevel(), -1);
}

struct RateCase {
    int asked;
    int kept;
    int hz;
};

class MicrophoneRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(MicrophoneRate, SnapsToTheNearestSupportedRate) {
    ScopedMediaBackend scope;
    media::Microphone* mic = scope.backend().microphone(0);
    mic->setRate(GetParam().asked);
    EXPECT_EQ(mic->rate(), GetParam().kept);
    EXPECT_EQ(mic->sampleRate(), GetParam().hz);
}

// Rates are asked for in rounded kHz, and the real frequency can differ, as 5 stands for 5512 Hz.
// Unsupported values move to the closest entry: 12 goes to 11, while 0 and 48 end at the lowest
// and highest.
INSTANTIATE_TEST_SUITE_P(Table, MicrophoneRate,
                         ::testing::Values(RateCase{5, 5, 5512}, RateCase{11, 11, 11025},
                                           RateCase{22, 22, 22050}, RateCase{44, 44, 44100},
                                           RateCase{0, 5, 5512}, RateCase{48, 44, 44100},
                                           RateCase{12, 11, 11025}));

TEST(MicrophoneSettings, GainIsClampedAndSilenceTimeoutIsKeptWhenNotGiven) {
    ScopedMediaBackend scope;
    media::Microphone* mic = scope.backend().microphone(0);
    mic->setGain(150);
    EXPECT_EQ(mic->gain(), 100);
    mic->setGain(-3);
    EXPECT_EQ(mic->gain(), 0);

    mic->setSilenceLevel(20, 4000);
    // Leaves out the timeout, so the 4000 from the call before must remain.
    mic->setSilenceLevel(30);
    EXPECT_EQ(mic->silenceLevel(), 30);
    EXPECT_EQ(mic->silenceTimeout(), 4000);
}

}  // namespace
