#pragma once

#include <QImage>
#include <QVideoFrame>

namespace media {

// A camera frame's picture, safe to ask for from any thread. One captured frame goes to the
// screen's converter and to the encoder at once, on threads of their own, and the toolkit
// caches the picture in the frame it shares between their copies without a lock: two threads
// converting one frame together can corrupt or leak that cache. Every conversion of a camera
// frame goes through here, one at a time.
class VideoFrameImage {
public:
    static QImage of(const QVideoFrame& frame);
};

}  // namespace media
