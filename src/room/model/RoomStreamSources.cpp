#include "room/model/RoomStreamSources.h"

#include <utility>

namespace room {

void RoomStreamSources::install(CameraSource camera, MicrophoneSource microphone) {
    cameraSource() = std::move(camera);
    microphoneSource() = std::move(microphone);
}

rtmp::MediaSource* RoomStreamSources::of(media::Camera* camera) {
    return camera && cameraSource() ? cameraSource()(camera) : nullptr;
}

rtmp::MediaSource* RoomStreamSources::of(media::Microphone* microphone) {
    return microphone && microphoneSource() ? microphoneSource()(microphone) : nullptr;
}

RoomStreamSources::CameraSource& RoomStreamSources::cameraSource() {
    static CameraSource source;
    return source;
}

RoomStreamSources::MicrophoneSource& RoomStreamSources::microphoneSource() {
    static MicrophoneSource source;
    return source;
}

}  // namespace room
