#pragma once

#include <QString>

namespace media {

enum class DeviceKind { Camera, Microphone };

// Unknown means nobody has answered yet.
enum class PermissionStatus { Unknown, Granted, Denied };

// "unknown", "granted" or "denied".
QString toString(PermissionStatus status);

}  // namespace media
