#pragma once

#include <QList>
#include <QString>

// The one-to-one core's character filter; the same filter as the publisher's, with the
// replacement chosen by the caller.
class MachineDependentUtils {
public:
    // Every machine-dependent unit replaced; the result has as many units as the text when the
    // replacement is one unit.
    static QString convertMachineDependent(const QString& text, const QString& replacement);

    // The Shift_JIS code of each unit encoded alone.
    static QList<int> convertCharCode(const QString& text);

    // The unit at index replaced; an index outside the text changes nothing.
    static QString replaceChar(const QString& text, qsizetype index, const QString& replacement);

    // True for a double-byte code outside the passing JIS X 0208 ranges.
    static bool isMachineDependent(int code);
};
