#pragma once

#include "platform/media/Camera.h"
#include "platform/media/CameraStreamSource.h"
#include "platform/media/Microphone.h"
#include "platform/media/MicrophoneStreamSource.h"

// Tells how many streams a device's encoding source feeds: the room attaches a device to a
// stream through that one shared source.
class RecordingStreamSources {
public:
    int attachedTo(media::Camera* camera) const {
        return camera ? media::CameraStreamSource::of(camera)->sinkCount() : 0;
    }
    int attachedTo(media::Microphone* microphone) const {
        return microphone ? media::MicrophoneStreamSource::of(microphone)->sinkCount() : 0;
    }
};
