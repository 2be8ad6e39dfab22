#include "platform/media/AudioPlayback.h"

#include "platform/media/MediaBackend.h"

namespace media {

AudioPlayback::AudioPlayback(QObject* parent) : QObject(parent) {}

void AudioPlayback::play(const QByteArray& pcm, int sampleRate, int channels) {
    if (sampleRate <= 0 || channels <= 0 || pcm.isEmpty()) return;
    // Read on every write, so a volume change or a backend swap takes effect at once.
    const double volume = MediaBackend::instance().volume();
    if (volume != volume_) {
        volume_ = volume;
        applyVolume(volume);
    }
    frames_ += pcm.size() / (2 * channels);
    write(pcm, sampleRate, channels);
}

}  // namespace media

#include "moc_AudioPlayback.cpp"
