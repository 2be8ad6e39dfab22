#pragma once

#include <QString>

namespace room {

// One row of a camera list: the text shown and the camera's position in the phone's camera
// enumeration (-1 for the viewer's camera-off row).
struct RoomCameraListRow {
    QString label;
    int index = 0;

    bool operator==(const RoomCameraListRow&) const = default;
};

}  // namespace room
