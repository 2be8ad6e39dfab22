#pragma once

#include "aud/model/vo/Aud_DeviceVO.h"
#include "room/model/RoomDeviceProxy.h"

// The viewer has no camera until one is picked.
class Aud_DeviceProxy : public room::RoomDeviceProxy<Aud_DeviceVO> {
public:
    static inline const QString NAME = QStringLiteral("Aud_DeviceProxy");

    Aud_DeviceProxy() : RoomDeviceProxy(NAME) {}
};
