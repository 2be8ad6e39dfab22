#pragma once

namespace media {
class Camera;
class Microphone;
}  // namespace media

namespace rtmp {
class MediaSource;
}

namespace room {

// Turns a device of the device proxies into what a published stream takes. The media plane's
// encoders provide the sources; until one is installed a device has none, so attaching it
// puts nothing on the stream.
class StreamSourceProvider {
public:
    virtual ~StreamSourceProvider() = default;

    virtual rtmp::MediaSource* camera(media::Camera* camera);
    virtual rtmp::MediaSource* microphone(media::Microphone* microphone);

    // The installed provider, or the default one.
    static StreamSourceProvider& instance();
    // Not owned; nullptr restores the default. Returns the provider it replaces.
    static StreamSourceProvider* install(StreamSourceProvider* provider);
};

}  // namespace room
