/*
 * Drives the RTMP chunk reader with one input in two pieces and passes each finished message to a
 * small dispatcher. The dispatcher alters the very reader being drained, so a message has to be
 * handled before the next is read. Decoder results are ignored.
 */
#include <cstddef>
#include <cstdint>

#include "platform/rtmp/ByteCursor.h"
#include "platform/rtmp/ChunkReader.h"
#include "platform/rtmp/CommandCodec.h"
#include "platform/rtmp/MessageType.h"
#include "platform/rtmp/SharedObjectCodec.h"

namespace {

// Reacts to messages as a connection does: chunk size and abort change how later chunks are
// read, and commands and shared-object messages are decoded.
void handle(rtmp::ChunkReader& reader, const rtmp::Message& message) {
    rtmp::ByteCursor in(message.payload);
    quint32 value = 0;
    QString error;
    switch (message.typeId) {
        case rtmp::MessageType::SetChunkSize:
            // The top bit is masked off: 0x80000080 sets a size of 128, while 0x80000000 leaves 0
            // and is skipped, as a chunk size of zero could make no progress.
            if (in.readU32(value) && (value & 0x7FFFFFFF) != 0) {
                reader.setChunkSize(value & 0x7FFFFFFF);
            }
            break;
        case rtmp::MessageType::Abort:
            if (in.readU32(value)) reader.abort(value);
            break;
        case rtmp::MessageType::CommandAmf0:
        case rtmp::MessageType::CommandAmf3: {
            rtmp::Command command;
            rtmp::CommandCodec::decodeCommand(message, command, error);
            break;
        }
        case rtmp::MessageType::SharedObjectAmf0:
        case rtmp::MessageType::SharedObjectAmf3: {
            rtmp::SharedObjectMessage decoded;
            rtmp::SharedObjectCodec::decode(message, decoded, error);
            break;
        }
        default:
            break;
    }
}

}  // namespace

// The first byte splits the input into two deliveries, as a socket might.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without this, data[0] would be read out of bounds and size - 1 would wrap around.
    if (size == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    // With 100 bytes after the first, a first byte of 3 splits at 12, while 200 gives 800, is
    // capped to 100 and leaves the second part empty.
    const qsizetype split = qMin<qsizetype>(data[0] * 4, bytes.size());
    rtmp::ChunkReader reader;
    for (const QByteArray& part : {bytes.left(split), bytes.mid(split)}) {
        reader.append(part);
        rtmp::Message message;
        rtmp::ChunkReader::Result result;
        while ((result = reader.next(message)) == rtmp::ChunkReader::Result::Message) {
            handle(reader, message);
        }
        // After any other result the same reader goes on to the second part, so a chunk may
        // straddle the split.
        if (result == rtmp::ChunkReader::Result::Error) break;
    }
    return 0;
}
