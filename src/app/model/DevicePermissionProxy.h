#pragma once

#include <QString>

#include "room/model/RoomDevicePermissionProxy.h"

// The one-to-one core's permission helper; made for one asking, never registered.
class DevicePermissionProxy : public room::RoomDevicePermissionProxy {
public:
    static inline const QString NAME = QStringLiteral("DevicePermissionProxy");
};
