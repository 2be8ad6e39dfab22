#pragma once

#include <functional>

namespace media {
class Camera;
class Microphone;
}  // namespace media

namespace rtmp {
class MediaSource;
}

namespace room {

// Which stream source carries a capture device onto a published stream. The media plane
// installs its encoders' sources here; while none is installed a device has no source, and
// the commands then leave the stream as it is rather than detaching it.
class RoomStreamSources {
public:
    using CameraSource = std::function<rtmp::MediaSource*(media::Camera*)>;
    using MicrophoneSource = std::function<rtmp::MediaSource*(media::Microphone*)>;

    // Empty functions take the sources out again.
    static void install(CameraSource camera, MicrophoneSource microphone);

    // Null for a null device or while nothing is installed.
    static rtmp::MediaSource* of(media::Camera* camera);
    static rtmp::MediaSource* of(media::Microphone* microphone);

private:
    static CameraSource& cameraSource();
    static MicrophoneSource& microphoneSource();
};

}  // namespace room
