#pragma once

#include <QByteArray>
#include <optional>

namespace media {

// The body of an RTMP video message: the FLV video tag header and, for AVC, the packet type
// and composition time in front of the codec data.
struct FlvVideoTag {
    static constexpr int kCodecAvc = 7;
    enum PacketType { SequenceHeader = 0, Nalu = 1, EndOfSequence = 2 };

    bool keyFrame = false;
    int codecId = kCodecAvc;
    int packetType = Nalu;
    qint32 compositionTime = 0;
    QByteArray data;

    QByteArray encode() const;
    // Empty for a body too short for its header or not AVC.
    static std::optional<FlvVideoTag> decode(const QByteArray& payload);
};

}  // namespace media
