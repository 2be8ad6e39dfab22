/*
 * Gives names to the message type ids that Message::typeId carries, so that senders and receivers
 * agree on them.
 */
#pragma once

#include <QtGlobal>

namespace rtmp::MessageType {

enum : quint8 {
    SetChunkSize = 1,
    Abort = 2,
    Acknowledgement = 3,
    UserControl = 4,
    WindowAckSize = 5,
    SetPeerBandwidth = 6,
    Audio = 8,
    Video = 9,
    DataAmf3 = 15,
    SharedObjectAmf3 = 16,
    CommandAmf3 = 17,
    DataAmf0 = 18,
    SharedObjectAmf0 = 19,
    CommandAmf0 = 20,
};

}  // namespace rtmp::MessageType
