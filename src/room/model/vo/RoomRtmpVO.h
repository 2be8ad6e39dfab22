#pragma once

#include <QString>
#include <memory>

#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/NetStream.h"
#include "platform/runtime/Timer.h"
#include "shared/model/QuietRelease.h"

namespace room {

// The connection record both roles keep: the room connection, its streams, the keep-alive
// timer and the key of the partner's stream last played.
class RoomRtmpVO {
public:
    // Dropping a field closes what it holds without a sound (see QuietRelease).
    using Connection = std::unique_ptr<rtmp::NetConnection, shared::QuietRelease>;
    using Stream = std::unique_ptr<rtmp::NetStream, shared::QuietRelease>;

    Connection nc;
    Stream publisherNs;
    Stream audienceNs;
    std::unique_ptr<runtime::Timer> updateTimer;
    QString playkey;
};

}  // namespace room
