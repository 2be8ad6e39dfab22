#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace rtmp {

// One RTMP message as the chunk layer carries it.
struct Message {
    quint32 chunkStreamId = 3;
    quint8 typeId = 0;
    quint32 timestamp = 0;
    quint32 streamId = 0;
    QByteArray payload;
};

}  // namespace rtmp
