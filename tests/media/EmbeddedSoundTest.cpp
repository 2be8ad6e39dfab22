/*
 * Measures the program's embedded sounds from their actual samples and compares them with the
 * expected length, pitch and loudness. Each sound's WAV data is read into integers, then pitch is
 * estimated by counting zero crossings and level from the largest sample. Pitch is taken in two
 * separate windows, so a sound that changes note halfway can be told from a steady one.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <cmath>

#include "platform/media/WaveHeader.h"
#include "pub/view/Pub_SoundAssets.h"

namespace {

// The 16-bit samples of a mono PCM WAV whose data chunk follows the 36-byte format header.
std::vector<int> samplesOf(const media::Sound& sound) {
    QFile file(media::WaveHeader::pathOf(sound.source()));
    // A sound that cannot be opened yields no samples, which the test's emptiness check reports.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("data");
    std::vector<int> samples;
    // Skips the 4-byte "data" tag and the 4-byte chunk length after it.
    for (qsizetype i = data + 8; i + 1 < bytes.size(); i += 2) {
        samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + i));
    }
    return samples;
}

// Upward zero crossings per second between two points of the sound, i.e. its pitch in Hz.
double pitch(const std::vector<int>& samples, double fromS, double toS, int rate = 44100) {
    int crossings = 0;
    // Starts one sample late because each step looks back at the previous one.
    for (auto i = size_t(fromS * rate) + 1; i < size_t(toS * rate) && i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
    }
    return crossings / (toS - fromS);
}

// Level relative to full scale: 32767 gives 0 dB, and the expected -12 dB is a peak of about 8231.
double peakDbfs(const std::vector<int>& samples) {
    int peak = 0;
    for (int s : samples) peak = std::max(peak, std::abs(s));
    return 20 * std::log10(peak / 32767.0);
}

struct SoundCase {
    const char* label;
    media::Sound sound;
    int durationMs;
    // Pitch over the first and the last part of the sound.
    double firstHz;
    double lastHz;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.label;
}

class EmbeddedSounds : public testing::TestWithParam<SoundCase> {};

TEST_P(EmbeddedSounds, HaveTheirLengthPitchAndLevel) {
    const SoundCase& c = GetParam();
    EXPECT_EQ(media::WaveHeader::durationMs(c.sound.source()), c.durationMs);
    const std::vector<int> samples = samplesOf(c.sound);
    ASSERT_FALSE(samples.empty());
    const double seconds = c.durationMs / 1000.0;
    // The windows leave out 20 ms at each end and the middle tenth, where a note may fade or
    // change. For the 300 ms chatStart they are 0.02 to 0.135 s and 0.165 to 0.28 s. One crossing
    // there is worth about 9 Hz, within the 3% allowed.
    EXPECT_NEAR(pitch(samples, 0.02, seconds * 0.45), c.firstHz, c.firstHz * 0.03);
    EXPECT_NEAR(pitch(samples, seconds * 0.55, seconds - 0.02), c.lastHz, c.lastHz * 0.03);
    EXPECT_NEAR(peakDbfs(samples), -12.0, 0.1);
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 200) << "no click at the ends";
}

INSTANTIATE_TEST_SUITE_P(Table, EmbeddedSounds,
                         testing::Values(SoundCase{"soundCheck", Pub_SoundAssets::soundCheck(),
                                                   1000, 1000, 1000},
                                         SoundCase{"chatStart", Pub_SoundAssets::chatStart(), 300,
                                                   660, 880},
                                         SoundCase{"adminAlert", Pub_SoundAssets::adminAlert(),
                                                   300, 520, 520}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
