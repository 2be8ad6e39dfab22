/*
 * Maps a capture device to the media source that carries it, asking the platform's source classes
 * and answering null for a null device.
 */
#include "room/model/RoomStreamSources.h"

#include "platform/media/CameraStreamSource.h"
#include "platform/media/MicrophoneStreamSource.h"

namespace room {

rtmp::MediaSource* RoomStreamSources::of(media::Camera* camera) {
    return camera ? media::CameraStreamSource::of(camera) : nullptr;
}

rtmp::MediaSource* RoomStreamSources::of(media::Microphone* microphone) {
    return microphone ? media::MicrophoneStreamSource::of(microphone) : nullptr;
}

}  // namespace room
