#pragma once

#include <QByteArray>
#include <optional>

namespace media {

// The body of an RTMP audio message: the FLV audio tag header byte (format, rate, size,
// channels), for AAC the packet type, then the codec data.
struct FlvAudioTag {
    enum Format {
        Mp3 = 2,
        Nellymoser16kMono = 4,
        Nellymoser8kMono = 5,
        Nellymoser = 6,
        Aac = 10,
        Speex = 11,
    };
    enum AacPacketType { AacSequenceHeader = 0, AacRaw = 1 };

    int format = Speex;
    // The two rate bits: 0 = 5.5 kHz, 1 = 11 kHz, 2 = 22 kHz, 3 = 44 kHz.
    int rateIndex = 0;
    bool sixteenBit = true;
    bool stereo = false;
    int aacPacketType = AacRaw;
    QByteArray data;

    QByteArray encode() const;
    static std::optional<FlvAudioTag> decode(const QByteArray& payload);
    // The sample rate the header names; Speex is always 16 kHz wideband.
    int sampleRate() const;
    // The rate bits nearest to a rate.
    static int rateIndexFor(int sampleRate);
};

}  // namespace media
