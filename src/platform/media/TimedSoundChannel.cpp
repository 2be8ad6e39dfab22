#include "platform/media/TimedSoundChannel.h"

namespace media {

TimedSoundChannel::TimedSoundChannel(int durationMs, double volume, int loops, double appVolume,
                                     QObject* parent)
    : SoundChannel(volume, loops, appVolume, parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TimedSoundChannel::finish);
    timer_.start(durationMs * this->loops());
}

void TimedSoundChannel::stopPlayback() {
    timer_.stop();
}

}  // namespace media

// Keeps this class's meta-object in its own object file.
#include "moc_TimedSoundChannel.cpp"
