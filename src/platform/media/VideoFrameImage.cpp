/*
 * Converts a frame to a QImage under one process-wide lock; an invalid frame returns a null image
 * before the lock is taken.
 */
#include "platform/media/VideoFrameImage.h"

#include <QMutex>
#include <QMutexLocker>

namespace media {

QImage VideoFrameImage::of(const QVideoFrame& frame) {
    if (!frame.isValid()) return {};
    static QMutex conversion;
    const QMutexLocker lock(&conversion);
    return frame.toImage();
}

}  // namespace media
