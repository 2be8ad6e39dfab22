#pragma once

namespace media {
class Camera;
class Microphone;
}  // namespace media

namespace rtmp {
class MediaSource;
}

namespace shared {

// What carries a capture device onto a published stream: the media plane's encoding source
// for that device, shared by every stream it is attached to. Null for a null device.
class StreamSources {
public:
    static rtmp::MediaSource* of(media::Camera* camera);
    static rtmp::MediaSource* of(media::Microphone* microphone);
};

}  // namespace shared
