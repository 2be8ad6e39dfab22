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

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_TimedSoundChannel.cpp"
