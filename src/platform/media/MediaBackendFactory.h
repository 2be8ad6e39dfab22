#pragma once

#include <QString>
#include <memory>

namespace media {

class MediaBackend;

// Chooses between the real devices and the synthetic ones.
class MediaBackendFactory {
public:
    enum class Choice { Qt, Synthetic };

    // setting is the value of PELIVO_MEDIA; anything but "synthetic" lets the devices decide.
    static Choice choose(const QString& setting, bool anyDeviceFound);
    static std::unique_ptr<MediaBackend> create();
};

}  // namespace media
