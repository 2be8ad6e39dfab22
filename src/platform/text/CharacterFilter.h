#pragma once

#include <QList>
#include <QString>

namespace text {

// Replaces machine-dependent characters: every UTF-16 unit whose Shift_JIS code is neither a
// printable single-byte code nor a double-byte code of JIS X 0208 (rows 1 to 8 and 16 to 84).
// Shared by the publisher's online comment and the one-to-one core's texts.
class CharacterFilter {
public:
    // The code of each unit encoded alone: one byte b gives b, two bytes b1 b2 give b1 * 256 + b2,
    // an unrepresentable unit the code of '?'.
    static QList<int> unitCodes(const QString& text);

    // True for a double-byte code outside the passing JIS X 0208 ranges.
    static bool isMachineDependent(int code);

    // Whether a unit with this code stays. '?' itself does not: a unit the encoder wrote as '?'
    // cannot be told from it.
    static bool passes(int code);

    // Every unit that does not pass is put back as the replacement; with a one-unit replacement
    // the result has as many units as the text.
    static QString filter(const QString& text, const QString& replacement);
};

}  // namespace text
