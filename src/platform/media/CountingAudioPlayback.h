#pragma once

#include "platform/media/AudioPlayback.h"

namespace media {

// Plays nothing: the synthetic backend's output, so a test runs without an audio device and
// can still read how much sound arrived and how loud it was.
class CountingAudioPlayback : public AudioPlayback {
    Q_OBJECT
public:
    using AudioPlayback::AudioPlayback;

    int lastSampleRate() const { return sampleRate_; }
    int lastChannels() const { return channels_; }
    // Largest sample magnitude heard, after the volume.
    int peak() const { return peak_; }

protected:
    void write(const QByteArray& pcm, int sampleRate, int channels) override;

private:
    int sampleRate_ = 0;
    int channels_ = 0;
    int peak_ = 0;
};

}  // namespace media
