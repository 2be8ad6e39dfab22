#pragma once

#include <QTimer>

#include "platform/media/SoundChannel.h"

namespace media {

// A playback that makes no sound and ends when the sound would have: no audio device needed.
class TimedSoundChannel : public SoundChannel {
    Q_OBJECT
public:
    TimedSoundChannel(int durationMs, double volume, int loops, double appVolume,
                      QObject* parent = nullptr);

protected:
    void stopPlayback() override;

private:
    QTimer timer_;
};

}  // namespace media
