#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace media {

// Reads the length of a PCM WAV sound from its header.
class WaveHeader {
public:
    // -1 when bytes are not a WAV sound with a format and a data chunk.
    static int durationMs(const QByteArray& bytes);
    // The same for a sound in a resource ("qrc:") or a local file; -1 when unreadable.
    static int durationMs(const QUrl& source);
    // The path QFile opens for a resource or file URL.
    static QString pathOf(const QUrl& source);
};

}  // namespace media
