/*
 * Converts between a video tag's fields and its bytes: five header bytes, then codec data. Decode
 * refuses other codecs and unknown packet types, while encode writes what it is given.
 */
#include "platform/media/FlvVideoTag.h"

namespace media {

namespace {

constexpr int kKeyFrameType = 1;
constexpr int kInterFrameType = 2;
constexpr int kHeaderSize = 5;

}  // namespace

QByteArray FlvVideoTag::encode() const {
    QByteArray out;
    out.reserve(kHeaderSize + data.size());
    out.append(char(((keyFrame ? kKeyFrameType : kInterFrameType) << 4) | (codecId & 0x0F)));
    out.append(char(packetType));
    // Keeps the low 24 bits in two's complement: -40 becomes 0xFFFFD8, sent high byte first.
    const quint32 cts = quint32(compositionTime) & 0xFFFFFF;
    out.append(char(cts >> 16));
    out.append(char(cts >> 8));
    out.append(char(cts));
    out.append(data);
    return out;
}

std::optional<FlvVideoTag> FlvVideoTag::decode(const QByteArray& payload) {
    if (payload.size() < kHeaderSize) return std::nullopt;
    const auto* bytes = reinterpret_cast<const quint8*>(payload.constData());
    FlvVideoTag tag;
    tag.keyFrame = (bytes[0] >> 4) == kKeyFrameType;
    tag.codecId = bytes[0] & 0x0F;
    if (tag.codecId != kCodecAvc) return std::nullopt;
    tag.packetType = bytes[1];
    if (tag.packetType > EndOfSequence) return std::nullopt;
    // Composition time is a signed 24-bit value.
    qint32 cts = qint32((quint32(bytes[2]) << 16) | (quint32(bytes[3]) << 8) | bytes[4]);
    // Bit 23 is the sign, so 0xFFFFD8 (16777176) less 16777216 is -40 again.
    if (cts & 0x800000) cts -= 0x1000000;
    tag.compositionTime = cts;
    tag.data = payload.mid(kHeaderSize);
    return tag;
}

}  // namespace media
