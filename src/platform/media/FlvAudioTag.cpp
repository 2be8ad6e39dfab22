/*
 * Packs an audio tag's fields into its header byte or two plus codec data, and unpacks them again.
 * The rate helpers translate between the header's two rate bits and samples per second.
 */
#include "platform/media/FlvAudioTag.h"

#include <array>
#include <cstdlib>

namespace media {

namespace {

constexpr std::array<int, 4> kRates = {5512, 11025, 22050, 44100};

}  // namespace

QByteArray FlvAudioTag::encode() const {
    QByteArray out;
    out.reserve(2 + data.size());
    // AAC with rate index 3, sixteen bits and stereo gives 0xA0 | 0x0C | 2 | 1 = 0xAF.
    out.append(
        char((format << 4) | ((rateIndex & 3) << 2) | (sixteenBit ? 2 : 0) | (stereo ? 1 : 0)));
    if (format == Aac) out.append(char(aacPacketType));
    out.append(data);
    return out;
}

std::optional<FlvAudioTag> FlvAudioTag::decode(const QByteArray& payload) {
    if (payload.isEmpty()) return std::nullopt;
    const auto first = quint8(payload[0]);
    FlvAudioTag tag;
    tag.format = first >> 4;
    tag.rateIndex = (first >> 2) & 3;
    tag.sixteenBit = (first & 2) != 0;
    tag.stereo = (first & 1) != 0;
    qsizetype offset = 1;
    if (tag.format == Aac) {
        // AAC has a second header byte; a body without it is rejected before it is read.
        if (payload.size() < 2) return std::nullopt;
        tag.aacPacketType = quint8(payload[1]);
        if (tag.aacPacketType > AacRaw) return std::nullopt;
        offset = 2;
    }
    tag.data = payload.mid(offset);
    return tag;
}

int FlvAudioTag::sampleRate() const {
    switch (format) {
        case Speex:
        case Nellymoser16kMono:
            return 16000;
        case Nellymoser8kMono:
            return 8000;
        default:
            return kRates[rateIndex & 3];
    }
}

int FlvAudioTag::rateIndexFor(int sampleRate) {
    int best = 0;
    for (int i = 1; i < int(kRates.size()); ++i) {
        // 16000 is 4975 from 11025 and 6050 from 22050, so it gets index 1. A tie keeps the lower
        // rate.
        if (std::abs(kRates[i] - sampleRate) < std::abs(kRates[best] - sampleRate)) best = i;
    }
    return best;
}

}  // namespace media
