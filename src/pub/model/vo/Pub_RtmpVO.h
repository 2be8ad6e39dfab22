#pragma once

#include "room/model/vo/RoomRtmpVO.h"

// The publisher's connection record: publisherNs is its own published stream, audienceNs the
// partner's played stream.
class Pub_RtmpVO : public room::RoomRtmpVO {
public:
    // Set by the first start-wait push of the run, never cleared.
    bool isStarted = false;
};
