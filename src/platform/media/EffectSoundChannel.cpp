#include "platform/media/EffectSoundChannel.h"

namespace media {

EffectSoundChannel::EffectSoundChannel(const QUrl& source, double volume, int loops,
                                       double appVolume, QObject* parent)
    : SoundChannel(volume, loops, appVolume, parent) {
    connect(&effect_, &QSoundEffect::statusChanged, this, &EffectSoundChannel::onStatusChanged);
    connect(&effect_, &QSoundEffect::playingChanged, this, &EffectSoundChannel::onPlayingChanged);
    effect_.setLoopCount(this->loops());
    effect_.setVolume(float(effectiveVolume()));
    effect_.setSource(source);
    // Playback begins as soon as the sound has loaded.
    effect_.play();
}

void EffectSoundChannel::stopPlayback() {
    effect_.stop();
}

void EffectSoundChannel::applyVolume(double volume) {
    effect_.setVolume(float(volume));
}

void EffectSoundChannel::onStatusChanged() {
    // Without a usable output the sound ends at once, so holders are not left waiting.
    if (effect_.status() == QSoundEffect::Error) finish();
}

void EffectSoundChannel::onPlayingChanged() {
    if (effect_.isPlaying()) {
        started_ = true;
    } else if (started_) {
        finish();
    }
}

}  // namespace media

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_EffectSoundChannel.cpp"
