#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

#include "platform/rtmp/Message.h"

namespace rtmp {

class ByteWriter;

// Splits outgoing messages into chunks, in either role, choosing the shortest message header
// that the previous message on the same chunk stream allows.
class ChunkWriter {
public:
    void setChunkSize(quint32 size) { m_chunkSize = qMax<quint32>(1, size); }
    quint32 chunkSize() const { return m_chunkSize; }

    // Each chunk separately, so that callers may interleave chunk streams.
    QList<QByteArray> writeChunks(const Message& message);
    QByteArray write(const Message& message);

private:
    struct StreamState {
        quint32 timestamp = 0;
        quint32 delta = 0;
        quint32 length = 0;
        quint8 typeId = 0;
        quint32 streamId = 0;
        bool extended = false;
        bool deltaKnown = false;
    };

    quint8 chooseFormat(const Message& message, const StreamState* previous) const;
    static void writeBasicHeader(ByteWriter& out, quint8 format, quint32 chunkStreamId);
    void writeMessageHeader(ByteWriter& out, quint8 format, const Message& message,
                            StreamState& state);

    quint32 m_chunkSize = 128;
    QHash<quint32, StreamState> m_streams;
};

}  // namespace rtmp
