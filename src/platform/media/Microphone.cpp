/*
 * Keeps a microphone's settings within range and turns captured chunks into gain-scaled samples
 * for listeners. A backend subclass feeds deliverSamples(), which drops sound while the microphone
 * is not live, scales the rest, records its peak and emits it. Rate and loopback changes reach the
 * subclass through hooks that run only when the value really changes.
 */
#include "platform/media/Microphone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/media/MediaDefaults.h"

namespace media {

namespace {

struct RateStep {
    int khz;
    int hz;
};
constexpr std::array<RateStep, 6> kRates = {
    {{5, 5512}, {8, 8000}, {11, 11025}, {16, 16000}, {22, 22050}, {44, 44100}}};

// The gain that maps to a factor of 1, so 100 gives 2 and 0 gives silence.
constexpr double kUnityGain = 50.0;
constexpr int kFullScale = 32767;

}  // namespace

Microphone::Microphone(int index, QString name, DevicePermission& permission, QObject* parent)
    : CaptureDevice(index, std::move(name), permission, parent),
      gain_(MediaDefaults::kMicGain),
      rateKhz_(MediaDefaults::kMicRateKhz),
      codec_(MediaDefaults::kMicCodec),
      silenceLevel_(MediaDefaults::kMicSilenceLevel),
      silenceTimeoutMs_(MediaDefaults::kMicSilenceTimeoutMs),
      encodeQuality_(MediaDefaults::kMicEncodeQuality),
      framesPerPacket_(MediaDefaults::kMicFramesPerPacket) {}

void Microphone::setGain(int gain) {
    gain_ = std::clamp(gain, 0, 100);
}

void Microphone::setRate(int khz) {
    // On a tie min_element keeps the earlier entry, so 19, which is 3 away from both 16 and 22,
    // selects 16.
    const auto nearest = std::min_element(kRates.begin(), kRates.end(), [khz](auto a, auto b) {
        return std::abs(a.khz - khz) < std::abs(b.khz - khz);
    });
    if (nearest->khz == rateKhz_) return;
    rateKhz_ = nearest->khz;
    rateChanged();
}

int Microphone::sampleRate() const {
    for (const auto& step : kRates) {
        if (step.khz == rateKhz_) return step.hz;
    }
    return kRates[1].hz;
}

void Microphone::setLoopBack(bool on) {
    if (on == loopBack_) return;
    loopBack_ = on;
    loopBackChanged();
}

void Microphone::setSilenceLevel(int level, int timeoutMs) {
    silenceLevel_ = std::clamp(level, 0, 100);
    if (timeoutMs >= 0) silenceTimeoutMs_ = timeoutMs;
}

void Microphone::deliverSamples(QByteArray pcm) {
    if (!isLive()) return;
    const double factor = gain_ / kUnityGain;
    const qsizetype count = pcm.size() / qsizetype(sizeof(qint16));
    int peak = 0;
    for (qsizetype i = 0; i < count; ++i) {
        qint16 sample;
        // data() detaches the array, so scaling in place leaves other holders of the same bytes
        // unchanged.
        char* at = pcm.data() + i * qsizetype(sizeof(qint16));
        std::memcpy(&sample, at, sizeof sample);
        // Clamping stops loud samples from wrapping around: at gain 100 a sample of 20000 scales
        // to 40000 and is held at 32767.
        const int scaled = std::clamp(int(std::lround(sample * factor)), -kFullScale, kFullScale);
        sample = qint16(scaled);
        std::memcpy(at, &sample, sizeof sample);
        peak = std::max(peak, std::abs(scaled));
    }
    // Stored before the signal, so a listener reading activityLevel() gets the level of the chunk
    // it receives. A peak of 16384 gives 50.
    activityLevel_ = int(std::lround(peak * 100.0 / kFullScale));
    emit samplesReady(pcm);
}

}  // namespace media

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_Microphone.cpp"
