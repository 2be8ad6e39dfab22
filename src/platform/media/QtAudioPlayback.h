#pragma once

#include <QAudioFormat>
#include <QAudioSink>
#include <memory>

#include "platform/media/AudioPlayback.h"

namespace media {

// Plays decoded sound on the default output through a push-mode QAudioSink, reopened when
// the stream's rate or channels change. Sound that finds the device buffer full is dropped
// rather than queued, so playback never falls behind the stream.
class QtAudioPlayback : public AudioPlayback {
    Q_OBJECT
public:
    using AudioPlayback::AudioPlayback;
    ~QtAudioPlayback() override;

protected:
    void write(const QByteArray& pcm, int sampleRate, int channels) override;
    void applyVolume(double volume) override;

private:
    void reopen(int sampleRate, int channels);

    std::unique_ptr<QAudioSink> sink_;
    QIODevice* out_ = nullptr;
    QAudioFormat format_;
};

}  // namespace media
