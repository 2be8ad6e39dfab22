#include "platform/media/SoundChannel.h"

#include <algorithm>

namespace media {

SoundChannel::SoundChannel(double volume, int loops, double appVolume, QObject* parent)
    : QObject(parent),
      volume_(std::clamp(volume, 0.0, 1.0)),
      loops_(std::max(1, loops)),
      appVolume_(appVolume) {}

void SoundChannel::stop() {
    if (!playing_) return;
    playing_ = false;
    stopPlayback();
    deleteLater();
}

void SoundChannel::setAppVolume(double appVolume) {
    appVolume_ = appVolume;
    applyVolume(effectiveVolume());
}

void SoundChannel::finish() {
    if (!playing_) return;
    playing_ = false;
    emit soundComplete();
    deleteLater();
}

}  // namespace media

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_SoundChannel.cpp"
