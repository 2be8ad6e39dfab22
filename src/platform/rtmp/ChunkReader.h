#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "platform/rtmp/Message.h"

namespace rtmp {

class ByteCursor;

// Reassembles messages from an incoming chunk stream, in either role. Bytes are appended as
// they arrive; next() yields complete messages one at a time so that the caller can apply a
// Set Chunk Size or Abort before the following chunk is parsed.
class ChunkReader {
public:
    static constexpr quint32 kDefaultChunkSize = 128;
    static constexpr quint32 kMaxMessageSize = 16 * 1024 * 1024;
    static constexpr int kMaxChunkStreams = 64;
    // Unfinished messages across all chunk streams together.
    static constexpr qsizetype kMaxPendingBytes = 2 * kMaxMessageSize;

    enum class Result { Message, NeedMore, Error };

    explicit ChunkReader(quint32 maxMessageSize = kMaxMessageSize)
        : m_maxMessageSize(maxMessageSize) {}

    void append(const QByteArray& bytes);
    Result next(Message& out);

    void setChunkSize(quint32 size) { m_chunkSize = size; }
    quint32 chunkSize() const { return m_chunkSize; }
    // Drops the partly received message on a chunk stream.
    void abort(quint32 chunkStreamId);
    // Bytes appended so far, for acknowledgements.
    quint64 bytesReceived() const { return m_received; }
    const QString& error() const { return m_error; }

private:
    struct StreamState {
        quint32 timestamp = 0;
        quint32 delta = 0;
        quint32 length = 0;
        quint8 typeId = 0;
        quint32 streamId = 0;
        bool extended = false;
        QByteArray partial;
        bool inProgress = false;
    };
    struct Header {
        quint8 format = 0;
        quint32 chunkStreamId = 0;
    };

    Result readChunk(Message& out, bool& complete);
    bool readBasicHeader(ByteCursor& in, Header& header);
    Result readMessageHeader(ByteCursor& in, const Header& header, StreamState& state);
    Result fail(const QString& why);
    void compact();

    quint32 m_maxMessageSize;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    quint32 m_chunkSize = kDefaultChunkSize;
    quint64 m_received = 0;
    qsizetype m_pendingBytes = 0;
    QHash<quint32, StreamState> m_streams;
    QString m_error;
};

}  // namespace rtmp
