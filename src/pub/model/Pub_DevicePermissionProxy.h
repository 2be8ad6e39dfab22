#pragma once

#include <QString>

#include "room/model/RoomDevicePermissionProxy.h"

// The publisher core's permission helper; made for one asking, never registered.
class Pub_DevicePermissionProxy : public room::RoomDevicePermissionProxy {
public:
    static inline const QString NAME = QStringLiteral("Pub_DevicePermissionProxy");
};
