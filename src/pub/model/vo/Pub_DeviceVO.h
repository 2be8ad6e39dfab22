#pragma once

#include "room/constant/RoomAppConst.h"
#include "room/model/vo/RoomDeviceVO.h"

// The publisher's device record: it starts on the high tier and keeps what the background
// restores of the published camera and the speaker.
class Pub_DeviceVO : public room::RoomDeviceVO {
    Q_GADGET
    Q_PROPERTY(int qualitySetting MEMBER qualitySetting)
    Q_PROPERTY(bool camLastStatusOn MEMBER camLastStatusOn)
    Q_PROPERTY(int speakerLastVolume MEMBER speakerLastVolume)
public:
    Pub_DeviceVO() : RoomDeviceVO(0) {}

    int qualitySetting = RoomAppConst::QUALITY_HIGH;
    bool camLastStatusOn = true;
    // On the 0 to 100 scale; -1 until the speaker has been set.
    int speakerLastVolume = -1;
    // What the background took away, restored on coming back and only then.
    bool camDetachedInBackground = false;
    bool speakerMutedInBackground = false;
};
