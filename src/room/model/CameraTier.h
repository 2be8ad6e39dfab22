#pragma once

#include <optional>

namespace room {

class RoomDeviceVO;

// One image-quality tier of the settings file, as the capture layer takes it.
class CameraTier {
public:
    int width = 0;
    int height = 0;
    int fps = 0;
    int bandwidth = 0;
    int quality = 0;
    int keyFrameInterval = 0;

    // The tier that a quality value names (3 high, 2 normal, 1 low); none for any other.
    static std::optional<CameraTier> of(const RoomDeviceVO& record, int qualitySetting);

    // Capture mode, then quality, then key-frame interval, on the cameras at positions 0 to
    // count - 1 of the media backend.
    void applyToCameras(int count) const;
};

}  // namespace room
