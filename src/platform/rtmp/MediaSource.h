#pragma once

namespace rtmp {

class MediaSink;

// A camera or microphone as a stream sees it: it produces frames for its sinks and stays
// live while it has any (a level meter keeps reading a microphone this way).
class MediaSource {
public:
    virtual ~MediaSource() = default;
    virtual void addSink(MediaSink* sink) = 0;
    virtual void removeSink(MediaSink* sink) = 0;
};

}  // namespace rtmp
