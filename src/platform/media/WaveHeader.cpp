/*
 * Walks the RIFF chunks in file order, keeps the byte rate of the format chunk, stops at the first
 * data chunk and divides its length by that rate. A format chunk placed after the data is
 * therefore not seen, and the result is -1.
 */
#include "platform/media/WaveHeader.h"

#include <QFile>
#include <QtEndian>

namespace media {

namespace {

constexpr qint64 kMaxSoundBytes = 64 * 1024 * 1024;
constexpr qsizetype kChunkHeader = 8;

quint32 readLe32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

}  // namespace

int WaveHeader::durationMs(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return -1;
    quint32 byteRate = 0;
    qint64 dataBytes = -1;
    qsizetype at = 12;
    while (at + kChunkHeader <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = readLe32(bytes, at + 4);
        const qsizetype body = at + kChunkHeader;
        if (id == "fmt " && size >= 12 && body + 12 <= bytes.size()) {
            // The byte rate follows the format tag, channel count and sample rate, which take 2 +
            // 2 + 4 bytes.
            byteRate = readLe32(bytes, body + 8);
        } else if (id == "data") {
            // A data chunk may claim more than the file holds; only what is there plays.
            dataBytes = std::min<qint64>(size, bytes.size() - body);
            break;
        }
        // Odd chunks carry a pad byte that size leaves out: a 5-byte body moves at by 8 + 5 + 1 =
        // 14.
        at = body + qsizetype(size) + (size & 1);
    }
    if (byteRate == 0 || dataBytes < 0) return -1;
    // For example, 88200 bytes at 176400 bytes per second give 500 ms.
    return int(dataBytes * 1000 / byteRate);
}

int WaveHeader::durationMs(const QUrl& source) {
    QFile file(pathOf(source));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSoundBytes) return -1;
    return durationMs(file.readAll());
}

QString WaveHeader::pathOf(const QUrl& source) {
    if (source.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + source.path();
    if (source.isLocalFile()) return source.toLocalFile();
    return source.toString();
}

}  // namespace media
