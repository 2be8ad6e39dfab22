/*
 * Moves a member's geometry between wire maps and its record through one key table that serves
 * both directions, so a pair added there is read and written alike.
 */
#include "room/model/CameraInfoRecord.h"

#include <cmath>
#include <utility>

#include "shared/model/vo/RecordFields.h"
#include "room/model/vo/RoomClientVO.h"

namespace room {

namespace {

struct GeometryKey {
    const char* wire;
    double RoomClientVO::*field;
};

constexpr GeometryKey kGeometry[] = {
    {"rotation", &RoomClientVO::sourceRotation},
    {"cam_width", &RoomClientVO::sourceWidth},
    {"cam_height", &RoomClientVO::sourceHeight},
};

void putGeometry(const RoomClientVO& client, QVariantMap& info) {
    for (const GeometryKey& key : kGeometry) {
        const double value = client.*key.field;
        if (std::isfinite(value)) {
            info.insert(QLatin1String(key.wire), value);
        } else {
            // The map may come in with its own value for this key, as in withStoredGeometry, and
            // that stale value must not outlive an unset field.
            info.remove(QLatin1String(key.wire));
        }
    }
}

}  // namespace

void CameraInfoRecord::store(RoomClientVO& client, const QVariantMap& info) {
    for (const GeometryKey& key : kGeometry) {
        client.*key.field = shared::RecordFields::toReal(info.value(QLatin1String(key.wire)));
    }
}

QVariantMap CameraInfoRecord::of(const RoomClientVO& client) {
    QVariantMap info{{QStringLiteral("room_user_hash"), client.roomUserHash}};
    putGeometry(client, info);
    return info;
}

QVariantMap CameraInfoRecord::withStoredGeometry(const RoomClientVO& client, QVariantMap info) {
    // Works on a by-value copy, so the caller's map is unchanged and its other keys pass through.
    putGeometry(client, info);
    return info;
}

}  // namespace room
