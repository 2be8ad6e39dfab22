#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace rtmp {

// Bounded big-endian reads over bytes that came from the network. Every read checks the
// remaining length first and leaves the position unchanged when it fails.
class ByteCursor {
public:
    explicit ByteCursor(QByteArray data, qsizetype start = 0)
        : m_data(std::move(data)), m_pos(qBound<qsizetype>(0, start, m_data.size())) {}

    qsizetype remaining() const { return m_data.size() - m_pos; }
    qsizetype position() const { return m_pos; }
    bool atEnd() const { return remaining() == 0; }

    bool readU8(quint8& out);
    bool peekU8(quint8& out) const;
    bool readU16(quint16& out);
    bool readU24(quint32& out);
    bool readU32(quint32& out);
    bool readU32Le(quint32& out);
    bool readDouble(double& out);
    bool readBytes(qsizetype count, QByteArray& out);
    bool skip(qsizetype count);

private:
    quint64 readBigEndian(int width);

    QByteArray m_data;
    qsizetype m_pos = 0;
};

}  // namespace rtmp
