#pragma once

#include "room/model/vo/RoomDeviceVO.h"

// The viewer's device record: no camera until one is picked.
class Aud_DeviceVO : public room::RoomDeviceVO {
    Q_GADGET
    Q_PROPERTY(bool camChangeFirst MEMBER camChangeFirst)
public:
    Aud_DeviceVO() : RoomDeviceVO(NO_CAMERA) {}

    bool camChangeFirst = true;
};
