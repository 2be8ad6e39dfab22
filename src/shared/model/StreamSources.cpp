/*
 * The overload is picked by the device's type, and null is answered before the lookup, so the
 * media plane is asked only about a real device.
 */
#include "shared/model/StreamSources.h"

#include "platform/media/CameraStreamSource.h"
#include "platform/media/MicrophoneStreamSource.h"

namespace shared {

rtmp::MediaSource* StreamSources::of(media::Camera* camera) {
    return camera ? media::CameraStreamSource::of(camera) : nullptr;
}

rtmp::MediaSource* StreamSources::of(media::Microphone* microphone) {
    return microphone ? media::MicrophoneStreamSource::of(microphone) : nullptr;
}

}  // namespace shared
