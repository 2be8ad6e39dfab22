#pragma once

#include <QtGlobal>

namespace media {

// One millisecond clock for every captured sample and frame, so audio and video published
// from one process share a time line.
class MediaClock {
public:
    static quint32 nowMs();
};

}  // namespace media
