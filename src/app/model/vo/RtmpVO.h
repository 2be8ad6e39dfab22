#pragma once

#include <QString>
#include <memory>

#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/NetStream.h"
#include "shared/model/QuietRelease.h"

// The call state: the connection to the call server, the streams of the video chat, its keys
// and the partner. A video chat is under way while publishKey is not empty.
class RtmpVO {
public:
    // Dropping a field closes what it holds without raising anything.
    using Connection = std::unique_ptr<rtmp::NetConnection, shared::QuietRelease>;
    using Stream = std::unique_ptr<rtmp::NetStream, shared::QuietRelease>;

    Connection nc;
    Stream publishNetStream;
    Stream playNetStream;
    QString publishKey = QStringLiteral("");
    QString playKey = QStringLiteral("");
    QString partnerClientHash = QStringLiteral("");
};
