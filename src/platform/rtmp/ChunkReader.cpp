/*
 * Cuts a growing byte buffer into chunks and joins their payloads into messages, with one saved
 * state per chunk stream. append() adds bytes, and next() runs readChunk until a message is
 * complete, the bytes run out or an error occurs. A chunk is parsed with a local cursor and a
 * copied state; position and state are stored only once all its bytes are there, so a cut-off
 * chunk is parsed again from its start later. The first error sticks, and every later next()
 * fails.
 */
#include "platform/rtmp/ChunkReader.h"

#include "platform/rtmp/ByteCursor.h"

namespace rtmp {

namespace {

constexpr quint32 kExtendedTimestamp = 0xFFFFFF;

}  // namespace

void ChunkReader::append(const QByteArray& bytes) {
    m_buffer.append(bytes);
    m_received += quint64(bytes.size());
}

void ChunkReader::abort(quint32 chunkStreamId) {
    auto it = m_streams.find(chunkStreamId);
    if (it == m_streams.end()) return;
    // The dropped bytes must leave the shared total before the partial data is cleared. Timestamp,
    // length and type stay, since later headers build on them.
    m_pendingBytes -= it->partial.size();
    it->partial.clear();
    it->inProgress = false;
}

ChunkReader::Result ChunkReader::fail(const QString& why) {
    if (m_error.isEmpty()) m_error = why;
    return Result::Error;
}

void ChunkReader::compact() {
    if (m_pos == 0) return;
    m_buffer.remove(0, m_pos);
    m_pos = 0;
}

ChunkReader::Result ChunkReader::next(Message& out) {
    if (!m_error.isEmpty()) return Result::Error;
    for (;;) {
        bool complete = false;
        const Result result = readChunk(out, complete);
        if (result != Result::Message) {
            // Consumed bytes are removed only when parsing stops, not after each message, so a
            // burst of messages costs one move of the buffer.
            compact();
            return result;
        }
        if (complete) return Result::Message;
    }
}

bool ChunkReader::readBasicHeader(ByteCursor& in, Header& header) {
    quint8 first = 0;
    if (!in.readU8(first)) return false;
    header.format = first >> 6;
    header.chunkStreamId = first & 0x3F;
    if (header.chunkStreamId == 0) {
        quint8 low = 0;
        if (!in.readU8(low)) return false;
        header.chunkStreamId = 64 + low;
    } else if (header.chunkStreamId == 1) {
        quint8 low = 0;
        quint8 high = 0;
        if (!in.readU8(low) || !in.readU8(high)) return false;
        // The low byte comes first: the bytes 0 and 1 give 64 + 0 + 256 = 320.
        header.chunkStreamId = 64 + low + 256u * high;
    }
    return true;
}

// Updates a copy of the stream's state from the message header; the caller commits it only
// once the whole chunk is available.
ChunkReader::Result ChunkReader::readMessageHeader(ByteCursor& in, const Header& header,
                                                   StreamState& state) {
    quint32 field = 0;
    if (header.format <= 2 && state.inProgress) {
        return fail(u"chunk: new message header inside a message"_qs);
    }
    if (header.format <= 2 && !in.readU24(field)) return Result::NeedMore;
    if (header.format <= 1) {
        quint32 length = 0;
        quint8 type = 0;
        if (!in.readU24(length) || !in.readU8(type)) return Result::NeedMore;
        if (length > m_maxMessageSize) return fail(u"chunk: message too large"_qs);
        state.length = length;
        state.typeId = type;
    }
    if (header.format == 0) {
        quint32 streamId = 0;
        if (!in.readU32Le(streamId)) return Result::NeedMore;
        state.streamId = streamId;
    }
    if (header.format <= 2) {
        state.extended = field == kExtendedTimestamp;
        if (state.extended && !in.readU32(field)) return Result::NeedMore;
        state.delta = field;
        state.timestamp = header.format == 0 ? field : state.timestamp + field;
        return Result::Message;
    }
    // A type 3 chunk repeats the 32-bit field when the last full header had one. It is read past
    // here, or it would end up in the payload.
    if (state.extended) {
        quint32 repeated = 0;
        if (!in.readU32(repeated)) return Result::NeedMore;
    }
    // Only a type 3 chunk that starts a new message advances the time; a continuation belongs to
    // the message already timed.
    if (!state.inProgress) state.timestamp += state.delta;
    return Result::Message;
}

ChunkReader::Result ChunkReader::readChunk(Message& out, bool& complete) {
    ByteCursor in(m_buffer, m_pos);
    Header header;
    if (!readBasicHeader(in, header)) return Result::NeedMore;
    auto existing = m_streams.constFind(header.chunkStreamId);
    if (existing == m_streams.constEnd()) {
        if (header.format != 0) return fail(u"chunk: stream continues without a header"_qs);
        if (m_streams.size() >= kMaxChunkStreams) return fail(u"chunk: too many streams"_qs);
    }
    StreamState state = existing == m_streams.constEnd() ? StreamState() : *existing;
    const Result headerResult = readMessageHeader(in, header, state);
    if (headerResult != Result::Message) return headerResult;

    // With a chunk size of 128, a 300-byte message arrives as 128, 128 and 44 bytes.
    const qsizetype wanted =
        qMin<qsizetype>(m_chunkSize, qsizetype(state.length) - state.partial.size());
    QByteArray data;
    if (!in.readBytes(wanted, data)) return Result::NeedMore;
    if (m_pendingBytes + data.size() > kMaxPendingBytes) {
        return fail(u"chunk: too much unfinished data"_qs);
    }
    m_pos = in.position();
    state.partial.append(data);
    m_pendingBytes += data.size();
    state.inProgress = state.partial.size() < qsizetype(state.length);
    complete = !state.inProgress;
    if (complete) {
        // Must come before the partial data is moved out below, after which its size is zero.
        m_pendingBytes -= state.partial.size();
        out = Message{header.chunkStreamId, state.typeId, state.timestamp, state.streamId,
                      std::exchange(state.partial, {})};
    }
    m_streams.insert(header.chunkStreamId, std::move(state));
    return Result::Message;
}

}  // namespace rtmp
