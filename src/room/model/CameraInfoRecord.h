#pragma once

#include <QVariantMap>

namespace room {

class RoomClientVO;

// A member's camera info between the wire and the member record. Geometry that the record
// holds unset (not a number) travels as an absent key, never as NaN, so no video is sized or
// turned by it.
class CameraInfoRecord {
public:
    // rotation, cam_width and cam_height into sourceRotation, sourceWidth, sourceHeight by the
    // record rules (absent or non-numeric: unset).
    static void store(RoomClientVO& client, const QVariantMap& info);
    // {room_user_hash, rotation, cam_width, cam_height} of the record, unset values left out.
    static QVariantMap of(const RoomClientVO& client);
    // info with its geometry replaced by the record's values, unset ones left out.
    static QVariantMap withStoredGeometry(const RoomClientVO& client, QVariantMap info);
};

}  // namespace room
