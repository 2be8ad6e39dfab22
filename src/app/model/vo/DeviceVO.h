#pragma once

namespace media {
class Camera;
class Microphone;
}  // namespace media

// The devices the one-to-one mode holds and how each was last switched.
class DeviceVO {
public:
    media::Microphone* microphone = nullptr;
    media::Camera* camera = nullptr;
    bool micLastStatusOn = true;
    bool camLastStatusOn = true;
};
