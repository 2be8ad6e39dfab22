/*
 * Makes sine samples from a timer, with the amount set by elapsed time and not by the number of
 * ticks. Starting capture or changing the rate restarts the count, and each tick then delivers
 * what has come due since the last one.
 */
#include "platform/media/SyntheticMicrophone.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/media/MediaDefaults.h"

namespace media {

SyntheticMicrophone::SyntheticMicrophone(int index, QString name, DevicePermission& permission,
                                         double toneHz, double amplitude, QObject* parent)
    : Microphone(index, std::move(name), permission, parent),
      toneHz_(toneHz),
      amplitude_(amplitude) {
    timer_.setInterval(MediaDefaults::kMicChunkMs);
    connect(&timer_, &QTimer::timeout, this, &SyntheticMicrophone::produceSamples);
}

void SyntheticMicrophone::startCapture() {
    restartClock();
    timer_.start();
}

void SyntheticMicrophone::stopCapture() {
    timer_.stop();
}

// Without a restart, the old count would be compared with the new rate: after 10 s at 44100 Hz, a
// drop to 8000 Hz would give about 45 s of silence.
void SyntheticMicrophone::rateChanged() {
    restartClock();
}

// phase_ is kept, so the wave goes on from where it was.
void SyntheticMicrophone::restartClock() {
    clock_.start();
    produced_ = 0;
}

void SyntheticMicrophone::produceSamples() {
    // At 8000 Hz, 25 ms make 200 samples due; with 160 already produced, this tick makes 40.
    const qint64 due = clock_.elapsed() * sampleRate() / 1000;
    const qint64 count = due - produced_;
    if (count <= 0) return;
    produced_ = due;
    QByteArray pcm(count * qsizetype(sizeof(qint16)), Qt::Uninitialized);
    const double step = 2.0 * std::numbers::pi * toneHz_ / sampleRate();
    for (qint64 i = 0; i < count; ++i) {
        const auto sample = qint16(std::lround(amplitude_ * 32767.0 * std::sin(phase_)));
        std::memcpy(pcm.data() + i * qsizetype(sizeof sample), &sample, sizeof sample);
        phase_ = std::fmod(phase_ + step, 2.0 * std::numbers::pi);
    }
    deliverSamples(std::move(pcm));
}

}  // namespace media

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_SyntheticMicrophone.cpp"
