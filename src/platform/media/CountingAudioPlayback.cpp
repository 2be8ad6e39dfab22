/*
 * Records the latest format and the loudest sample so far, and outputs nothing.
 */
#include "platform/media/CountingAudioPlayback.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace media {

void CountingAudioPlayback::write(const QByteArray& pcm, int sampleRate, int channels) {
    sampleRate_ = sampleRate;
    channels_ = channels;
    for (qsizetype at = 0; at + 1 < pcm.size(); at += 2) {
        qint16 sample;
        std::memcpy(&sample, pcm.constData() + at, sizeof sample);
        // Widened to int first, since -32768 has no positive qint16; at volume 0.5 it counts as
        // 16384.
        peak_ = std::max(peak_, int(std::lround(std::abs(int(sample)) * volume())));
    }
}

}  // namespace media

#include "moc_CountingAudioPlayback.cpp"
