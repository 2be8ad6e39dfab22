#pragma once

#include "room/model/vo/RoomRtmpVO.h"

// The viewer's connection record: publisherNs is the performer's played stream, audienceNs the
// own published stream, voiceAudienceNs another viewer's voice.
class Aud_RtmpVO : public room::RoomRtmpVO {
public:
    Stream voiceAudienceNs;
};
