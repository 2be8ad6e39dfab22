#pragma once

#include <QByteArray>
#include <QChar>
#include <QStringView>

namespace text {

// Shift_JIS as the platform's converter maps it (a CP932-like table), with one difference: a
// character it cannot represent is written as the single byte '?' (0x3F). The converter itself
// would write 0xFC 0xFC for it, and nothing at all for a lone high surrogate.
class ShiftJisEncoder {
public:
    static constexpr char UNREPRESENTABLE = '?';

    // One UTF-16 unit on its own; a surrogate half is never representable.
    static QByteArray encodeUnit(QChar unit);

    // A whole text, character by character; a surrogate pair is one character (and gives one '?').
    static QByteArray encode(QStringView text);
};

}  // namespace text
