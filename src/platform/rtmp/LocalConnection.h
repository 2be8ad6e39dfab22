#pragma once

#include "platform/rtmp/NetConnection.h"

namespace rtmp {

// A connection without a server: connect() succeeds at once and streams on it send nothing,
// while sources attached to them stay live (a microphone for a level meter).
class LocalConnection : public NetConnection {
    Q_OBJECT
public:
    using NetConnection::NetConnection;
    void connect();
};

}  // namespace rtmp
