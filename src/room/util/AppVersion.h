#pragma once

#include <QString>

namespace room {

// Dotted version numbers compared part by part as integers, so 1.10 is newer than 1.9.
class AppVersion {
public:
    // True when installed is older than required at the first part where they differ; a part
    // missing from the shorter list counts as 0.
    static bool isOutdated(const QString& installed, const QString& required);

    // A part's integer value: leading blanks skipped, an optional sign, "0x" for hexadecimal,
    // otherwise decimal; reading stops at the first character that does not fit, a part
    // without digits is 0, and the value wraps to 32 bits.
    static int partValue(const QString& part);
};

}  // namespace room
