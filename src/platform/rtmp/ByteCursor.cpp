/*
 * Takes integers, doubles and raw bytes from a byte array while moving one position forward. Each
 * read compares the wanted width with remaining() before it touches the data, so after a false
 * return the output argument is unchanged too and the caller can try again from the same place.
 */
#include "platform/rtmp/ByteCursor.h"

#include <cstring>

namespace rtmp {

// Makes no bounds check of its own: the caller must have made sure that width bytes remain. The
// bytes 0x01 0x02 give 0x0102.
quint64 ByteCursor::readBigEndian(int width) {
    quint64 value = 0;
    for (int i = 0; i < width; ++i) {
        value = (value << 8) | static_cast<quint8>(m_data[m_pos + i]);
    }
    m_pos += width;
    return value;
}

bool ByteCursor::readU8(quint8& out) {
    if (remaining() < 1) return false;
    out = static_cast<quint8>(readBigEndian(1));
    return true;
}

bool ByteCursor::peekU8(quint8& out) const {
    if (remaining() < 1) return false;
    out = static_cast<quint8>(m_data[m_pos]);
    return true;
}

bool ByteCursor::readU16(quint16& out) {
    if (remaining() < 2) return false;
    out = static_cast<quint16>(readBigEndian(2));
    return true;
}

bool ByteCursor::readU24(quint32& out) {
    if (remaining() < 3) return false;
    out = static_cast<quint32>(readBigEndian(3));
    return true;
}

bool ByteCursor::readU32(quint32& out) {
    if (remaining() < 4) return false;
    out = static_cast<quint32>(readBigEndian(4));
    return true;
}

bool ByteCursor::readU32Le(quint32& out) {
    if (remaining() < 4) return false;
    const auto* p = reinterpret_cast<const quint8*>(m_data.constData() + m_pos);
    out = quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
    m_pos += 4;
    return true;
}

bool ByteCursor::readDouble(double& out) {
    if (remaining() < 8) return false;
    const quint64 bits = readBigEndian(8);
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

bool ByteCursor::readBytes(qsizetype count, QByteArray& out) {
    // A negative count would pass the length test and move the position backwards, so it is
    // refused first; zero succeeds.
    if (count < 0 || remaining() < count) return false;
    out = m_data.mid(m_pos, count);
    m_pos += count;
    return true;
}

bool ByteCursor::skip(qsizetype count) {
    if (count < 0 || remaining() < count) return false;
    m_pos += count;
    return true;
}

}  // namespace rtmp
