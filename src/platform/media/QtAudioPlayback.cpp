/*
 * Pushes PCM into an audio sink that is rebuilt whenever the incoming format differs from the
 * current one. If the sink fails to start, out_ is null and sound is dropped.
 */
#include "platform/media/QtAudioPlayback.h"

#include <QMediaDevices>

namespace media {

QtAudioPlayback::~QtAudioPlayback() {
    if (sink_) sink_->stop();
}

void QtAudioPlayback::reopen(int sampleRate, int channels) {
    if (sink_) sink_->stop();
    // The device belongs to the old sink, so the pointer must not outlive it.
    out_ = nullptr;
    format_.setSampleRate(sampleRate);
    format_.setChannelCount(channels);
    format_.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format_);
    sink_->setVolume(volume());
    out_ = sink_->start();
}

void QtAudioPlayback::write(const QByteArray& pcm, int sampleRate, int channels) {
    if (!sink_ || format_.sampleRate() != sampleRate || format_.channelCount() != channels) {
        reopen(sampleRate, channels);
    }
    if (!out_) return;
    const qsizetype frameBytes = 2 * channels;
    // Rounding down to whole frames keeps channels aligned: 1023 free bytes in stereo allow 1020.
    const qsizetype room = (sink_->bytesFree() / frameBytes) * frameBytes;
    out_->write(pcm.constData(), std::min(room, pcm.size()));
}

void QtAudioPlayback::applyVolume(double volume) {
    if (sink_) sink_->setVolume(volume);
}

}  // namespace media

#include "moc_QtAudioPlayback.cpp"
