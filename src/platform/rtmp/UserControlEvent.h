/*
 * Event numbers that open the payload of an RTMP user control message.
 */
#pragma once

#include <QtGlobal>

namespace rtmp::UserControlEvent {

enum : quint16 {
    StreamBegin = 0,
    StreamEof = 1,
    StreamDry = 2,
    SetBufferLength = 3,
    StreamIsRecorded = 4,
    PingRequest = 6,
    PingResponse = 7,
};

}  // namespace rtmp::UserControlEvent
