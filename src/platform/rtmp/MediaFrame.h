#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace rtmp {

// One already-encoded audio or video payload, as an RTMP audio or video message carries it.
struct MediaFrame {
    enum class Kind { Audio, Video };
    Kind kind = Kind::Audio;
    quint32 timestamp = 0;
    QByteArray payload;
};

}  // namespace rtmp
