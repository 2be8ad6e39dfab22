/*
 * Repackages H.264 units from start-code form to length-prefixed form and checks data in the
 * latter. Splitting a stream yields bare units, which feed two separate outputs: the parameter
 * sets go into the configuration record, and the remaining units go into the frame data. For
 * received data, the length size read from a record is what the well-formedness check needs.
 */
#include "platform/media/AvcConfiguration.h"

namespace media {

namespace {

// Writes the lowest bytes of the value, highest first: 300 in two bytes becomes 01 2C.
void appendBigEndian(QByteArray& out, quint32 value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.append(char(value >> shift));
}

// Offset of the next 00 00 01 at or after from, or -1.
qsizetype findStartCode(const QByteArray& stream, qsizetype from) {
    for (qsizetype i = from; i + 2 < stream.size(); ++i) {
        if (stream[i] == 0 && stream[i + 1] == 0 && stream[i + 2] == 1) return i;
    }
    return -1;
}

}  // namespace

// Bytes before the first start code are ignored. In 00 00 00 01 67 AA 00 00 00 01 68 BB the codes
// are found at 1 and 7, giving 67 AA and 68 BB.
QList<QByteArray> AvcConfiguration::splitAnnexB(const QByteArray& stream) {
    QList<QByteArray> nals;
    qsizetype start = findStartCode(stream, 0);
    while (start >= 0) {
        const qsizetype begin = start + 3;
        const qsizetype next = findStartCode(stream, begin);
        qsizetype end = next < 0 ? stream.size() : next;
        // A four-byte start code leaves its leading zero on the previous unit.
        while (end > begin && stream[end - 1] == 0) --end;
        // Start codes with nothing but zeros between them produce no unit.
        if (end > begin) nals.append(stream.mid(begin, end - begin));
        start = next;
    }
    return nals;
}

QByteArray AvcConfiguration::decoderRecord(const QList<QByteArray>& nals) {
    QList<QByteArray> sps;
    QList<QByteArray> pps;
    for (const QByteArray& nal : nals) {
        // The record copies bytes 1 to 3 of the first SPS, so shorter ones are skipped.
        if (nalType(nal) == kNalSps && nal.size() >= 4) sps.append(nal);
        if (nalType(nal) == kNalPps) pps.append(nal);
    }
    // The record has five bits for the SPS count and eight for the PPS count.
    if (sps.isEmpty() || pps.isEmpty() || sps.size() > 31 || pps.size() > 255) return {};
    QByteArray record;
    record.append(char(1));
    record.append(sps[0][1]);   // profile
    record.append(sps[0][2]);   // compatibility
    record.append(sps[0][3]);   // level
    record.append(char(0xFF));  // 4-byte lengths
    // The upper three bits are reserved ones, so a single SPS gives 0xE1.
    record.append(char(0xE0 | sps.size()));
    for (const QByteArray& unit : sps) {
        appendBigEndian(record, quint32(unit.size()), 2);
        record.append(unit);
    }
    record.append(char(pps.size()));
    for (const QByteArray& unit : pps) {
        appendBigEndian(record, quint32(unit.size()), 2);
        record.append(unit);
    }
    return record;
}

QByteArray AvcConfiguration::lengthPrefixed(const QList<QByteArray>& nals) {
    QByteArray out;
    for (const QByteArray& nal : nals) {
        const int type = nalType(nal);
        if (type == kNalSps || type == kNalPps || type == kNalAud) continue;
        appendBigEndian(out, quint32(nal.size()), 4);
        out.append(nal);
    }
    return out;
}

int AvcConfiguration::lengthSizeOf(const QByteArray& record) {
    if (record.size() < 7 || record[0] != 1) return 0;
    // The low two bits hold the size minus one: 0xFF gives 4. A size of 3 is not permitted in the
    // record.
    const int size = (record[4] & 3) + 1;
    return size == 3 ? 0 : size;
}

bool AvcConfiguration::isWellFormed(const QByteArray& data, int lengthSize) {
    if (lengthSize < 1 || lengthSize > 4 || data.isEmpty()) return false;
    qsizetype at = 0;
    while (at < data.size()) {
        if (data.size() - at < lengthSize) return false;
        quint32 length = 0;
        for (int i = 0; i < lengthSize; ++i) length = (length << 8) | quint8(data[at + i]);
        at += lengthSize;
        // Comparing with the bytes left, instead of adding to the position, keeps a huge length
        // from overflowing. After 00 00 00 02 exactly two more bytes satisfy a last unit; a length
        // of 3 there fails.
        if (length == 0 || length > quint32(data.size() - at)) return false;
        at += length;
    }
    return true;
}

}  // namespace media
