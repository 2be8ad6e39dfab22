#pragma once

#include <QString>

#include "room/model/RoomDevicePermissionProxy.h"

// The audience core's permission helper; made for one asking, never registered.
class Aud_DevicePermissionProxy : public room::RoomDevicePermissionProxy {
public:
    static inline const QString NAME = QStringLiteral("Aud_DevicePermissionProxy");
};
