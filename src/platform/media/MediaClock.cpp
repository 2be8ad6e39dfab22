/*
 * Counts milliseconds from the first call, in 32 bits that wrap after about 49.7 days.
 */
#include "platform/media/MediaClock.h"

#include <QElapsedTimer>

namespace media {

quint32 MediaClock::nowMs() {
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return quint32(started.elapsed());
}

}  // namespace media
