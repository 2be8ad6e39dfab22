#pragma once

#include "pub/model/vo/Pub_DeviceVO.h"
#include "room/model/RoomDeviceProxy.h"

// The publisher starts on the second camera when the device has two or more.
class Pub_DeviceProxy : public room::RoomDeviceProxy<Pub_DeviceVO> {
public:
    static inline const QString NAME = QStringLiteral("Pub_DeviceProxy");

    Pub_DeviceProxy() : RoomDeviceProxy(NAME) { vo.camIndex = camNames().size() >= 2 ? 1 : 0; }
};
