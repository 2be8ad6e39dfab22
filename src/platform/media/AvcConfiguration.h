#pragma once

#include <QByteArray>
#include <QList>

namespace media {

// Conversions between the encoder's Annex B byte stream and the length-prefixed NAL units
// and decoder configuration record (avcC) that FLV carries.
class AvcConfiguration {
public:
    static constexpr int kNalSps = 7;
    static constexpr int kNalPps = 8;
    static constexpr int kNalAud = 9;
    static constexpr int kNalIdr = 5;

    // The NAL units between start codes, without the start codes.
    static QList<QByteArray> splitAnnexB(const QByteArray& stream);
    static int nalType(const QByteArray& nal) { return nal.isEmpty() ? -1 : nal[0] & 0x1F; }
    // An AVCDecoderConfigurationRecord with 4-byte lengths; empty without an SPS and a PPS.
    static QByteArray decoderRecord(const QList<QByteArray>& nals);
    // Each unit behind a 4-byte big-endian length; parameter sets and delimiters are left to
    // the sequence header.
    static QByteArray lengthPrefixed(const QList<QByteArray>& nals);
    // The NAL length size a record declares (1, 2 or 4); 0 for a record that is malformed.
    static int lengthSizeOf(const QByteArray& record);
    // True when data is a whole number of length-prefixed units of that size.
    static bool isWellFormed(const QByteArray& data, int lengthSize);
};

}  // namespace media
