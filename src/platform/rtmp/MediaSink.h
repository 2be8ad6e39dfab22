#pragma once

#include "platform/rtmp/MediaFrame.h"

namespace rtmp {

// Receives the frames of an attached MediaSource.
class MediaSink {
public:
    virtual ~MediaSink() = default;
    virtual void onMediaFrame(const MediaFrame& frame) = 0;
};

}  // namespace rtmp
