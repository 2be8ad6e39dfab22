#pragma once

#include <QList>

#include "platform/rtmp/Message.h"

namespace rtmp {

// What a player who joins a live stream late needs to show it at once: the codec
// configuration last published, and the messages since the last video key frame. Without the
// latter a player waits up to a whole key frame interval for its first picture. Bounded: a
// group longer than the limits is dropped until the next key frame.
class LiveStreamCache {
public:
    static constexpr qsizetype kMaxMessages = 512;
    static constexpr qsizetype kMaxBytes = 4 * 1024 * 1024;

    void take(const Message& message);
    // The publisher has gone: its frames are stale, its configuration stays for the next.
    void dropFrames();
    // The configuration, then the frames since the last key frame, oldest first.
    QList<Message> forLatePlayer() const { return m_configurations + m_sinceKeyFrame; }

private:
    QList<Message> m_configurations;
    QList<Message> m_sinceKeyFrame;
    qsizetype m_bytes = 0;
};

}  // namespace rtmp
