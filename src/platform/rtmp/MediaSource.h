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
    // A sink that starts sending now (a stream whose publish began) gets what a new receiver
    // needs first: the codec headers, and soon a key frame.
    virtual void resync(MediaSink*) {}
};

}  // namespace rtmp
