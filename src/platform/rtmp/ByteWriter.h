/*
 * Collects encoded bytes in one buffer: the write methods only append, and the result is read in
 * place with data() or moved out with take().
 */
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace rtmp {

// Big-endian appends onto a growing buffer; the counterpart of ByteCursor.
class ByteWriter {
public:
    void writeU8(quint8 value) { m_data.append(char(value)); }
    void writeU16(quint16 value) { writeBigEndian(value, 2); }
    void writeU24(quint32 value) { writeBigEndian(value, 3); }
    void writeU32(quint32 value) { writeBigEndian(value, 4); }
    void writeU32Le(quint32 value);
    void writeDouble(double value);
    void writeBytes(const QByteArray& bytes) { m_data.append(bytes); }

    const QByteArray& data() const { return m_data; }
    // Leaves the buffer empty, so the same writer can start a new block.
    QByteArray take() { return std::exchange(m_data, {}); }

private:
    void writeBigEndian(quint64 value, int width);

    QByteArray m_data;
};

}  // namespace rtmp
