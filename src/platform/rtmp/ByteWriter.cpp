/*
 * Appends numbers byte by byte, integers by shifting and doubles through a 64-bit integer with the
 * same bit pattern, so that the byte order of the host does not show in the output.
 */
#include "platform/rtmp/ByteWriter.h"

#include <cstring>

namespace rtmp {

void ByteWriter::writeBigEndian(quint64 value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) {
        m_data.append(char((value >> shift) & 0xFF));
    }
}

void ByteWriter::writeU32Le(quint32 value) {
    for (int i = 0; i < 4; ++i) m_data.append(char((value >> (8 * i)) & 0xFF));
}

void ByteWriter::writeDouble(double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    writeBigEndian(bits, 8);
}

}  // namespace rtmp
