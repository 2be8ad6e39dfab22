#include "platform/rtmp/LiveStreamCache.h"

#include "platform/rtmp/MessageType.h"

namespace rtmp {

namespace {

// An AVC or AAC sequence header: without it a player cannot decode what follows.
bool isCodecConfiguration(const Message& message) {
    if (message.payload.size() < 2 || message.payload[1] != 0) return false;
    const auto first = quint8(message.payload[0]);
    if (message.typeId == MessageType::Video) return (first & 0x0F) == 7;
    return message.typeId == MessageType::Audio && (first >> 4) == 10;
}

// FLV video frame type 1: a picture a decoder can start from.
bool isKeyFrame(const Message& message) {
    return message.typeId == MessageType::Video && !message.payload.isEmpty() &&
           (quint8(message.payload[0]) >> 4) == 1;
}

}  // namespace

void LiveStreamCache::take(const Message& message) {
    if (isCodecConfiguration(message)) {
        m_configurations.removeIf([&](const Message& m) { return m.typeId == message.typeId; });
        m_configurations.append(message);
        return;
    }
    if (isKeyFrame(message)) {
        dropFrames();
    } else if (m_sinceKeyFrame.isEmpty()) {
        return;
    }
    if (m_sinceKeyFrame.size() >= kMaxMessages || m_bytes + message.payload.size() > kMaxBytes) {
        dropFrames();
        return;
    }
    m_sinceKeyFrame.append(message);
    m_bytes += message.payload.size();
}

void LiveStreamCache::dropFrames() {
    m_sinceKeyFrame.clear();
    m_bytes = 0;
}

}  // namespace rtmp
