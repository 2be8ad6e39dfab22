#pragma once

#include <QString>

#include "platform/rtmp/Message.h"
#include "platform/rtmp/SharedObjectMessage.h"

namespace rtmp {

// Shared-object message bodies (type 19, and type 16 with a leading zero byte):
//   name (u16 length + UTF-8), version u32, flags u32 (1 = persistent), reserved u32,
//   then events: type u8, data length u32, data.
// Event data: change and request change hold name/value pairs (u16 name, AMF value); success,
// remove and request remove a u16 name; send message an AMF handler name and arguments;
// status AMF values (code, level); the others are empty. Type 16 switches values to AMF3.
class SharedObjectCodec {
public:
    static constexpr int kMaxEvents = 4096;

    static QByteArray encode(const SharedObjectMessage& message, bool amf3);
    static bool decode(const Message& message, SharedObjectMessage& out, QString& error);
};

}  // namespace rtmp
