/*
 * Encodes a message as a run of chunks: chooseFormat compares it with the state left by the
 * previous message on that chunk stream, the first chunk gets the chosen header, and the following
 * ones get a type 3 basic header. The state is saved after the last chunk, so the messages of one
 * chunk stream must be sent in the order in which they were encoded.
 */
#include "platform/rtmp/ChunkWriter.h"

#include "platform/rtmp/ByteWriter.h"

namespace rtmp {

namespace {

constexpr quint32 kExtendedTimestamp = 0xFFFFFF;

}  // namespace

// Type 3 starts a new message only after a type 1 or 2 header, whose delta it repeats; after
// a type 0 header peers disagree on what the implied delta is.
quint8 ChunkWriter::chooseFormat(const Message& message, const StreamState* previous) const {
    // Only a type 0 header carries the stream id and an absolute timestamp, and an unsigned delta
    // cannot express a step back in time.
    if (!previous || previous->streamId != message.streamId ||
        message.timestamp < previous->timestamp) {
        return 0;
    }
    if (previous->length != quint32(message.payload.size()) || previous->typeId != message.typeId) {
        return 1;
    }
    const quint32 delta = message.timestamp - previous->timestamp;
    if (!previous->deltaKnown || delta != previous->delta) return 2;
    return 3;
}

void ChunkWriter::writeBasicHeader(ByteWriter& out, quint8 format, quint32 chunkStreamId) {
    const quint8 high = quint8(format << 6);
    if (chunkStreamId >= 2 && chunkStreamId <= 63) {
        // Format 1 on chunk stream 5 gives the single byte 0x45.
        out.writeU8(high | quint8(chunkStreamId));
    } else if (chunkStreamId >= 64 && chunkStreamId <= 319) {
        out.writeU8(high);
        out.writeU8(quint8(chunkStreamId - 64));
    } else {
        // For chunk stream 320 this is 256, written as the bytes 0 and 1.
        const quint32 id = qBound<quint32>(64, chunkStreamId, 65599) - 64;
        out.writeU8(high | 1);
        out.writeU8(quint8(id & 0xFF));
        out.writeU8(quint8(id >> 8));
    }
}

void ChunkWriter::writeMessageHeader(ByteWriter& out, quint8 format, const Message& message,
                                     StreamState& state) {
    if (format == 3) return;
    const quint32 field = format == 0 ? message.timestamp : message.timestamp - state.timestamp;
    // A field of exactly 0xFFFFFF is extended too, since that value is the marker itself.
    state.extended = field >= kExtendedTimestamp;
    out.writeU24(state.extended ? kExtendedTimestamp : field);
    if (format <= 1) {
        out.writeU24(quint32(message.payload.size()));
        out.writeU8(message.typeId);
    }
    if (format == 0) out.writeU32Le(message.streamId);
    if (state.extended) out.writeU32(field);
    // After a type 0 header this holds the absolute timestamp, which continuation chunks repeat
    // when extended; deltaKnown keeps chooseFormat from taking it for a delta.
    state.delta = field;
    state.deltaKnown = format != 0;
}

QList<QByteArray> ChunkWriter::writeChunks(const Message& message) {
    const quint32 csid = qBound<quint32>(2, message.chunkStreamId, 65599);
    const auto found = m_streams.constFind(csid);
    StreamState state = found == m_streams.constEnd() ? StreamState() : *found;
    const quint8 format = chooseFormat(message, found == m_streams.constEnd() ? nullptr : &state);

    QList<QByteArray> chunks;
    qsizetype offset = 0;
    const qsizetype total = message.payload.size();
    // Runs at least once, so an empty payload still yields one chunk with its header.
    do {
        ByteWriter out;
        const bool first = offset == 0;
        writeBasicHeader(out, first ? format : 3, csid);
        if (first) writeMessageHeader(out, format, message, state);
        // A continuation, like a type 3 message start, repeats the extended timestamp.
        if ((!first || format == 3) && state.extended) out.writeU32(state.delta);
        const qsizetype size = qMin<qsizetype>(m_chunkSize, total - offset);
        out.writeBytes(message.payload.mid(offset, size));
        offset += size;
        chunks.append(out.take());
    } while (offset < total);

    // Updated only now, because writeMessageHeader computes the delta against the previous
    // timestamp.
    state.timestamp = message.timestamp;
    state.length = quint32(total);
    state.typeId = message.typeId;
    state.streamId = message.streamId;
    m_streams.insert(csid, state);
    return chunks;
}

QByteArray ChunkWriter::write(const Message& message) {
    QByteArray out;
    for (const QByteArray& chunk : writeChunks(message)) out.append(chunk);
    return out;
}

}  // namespace rtmp
