/*
 * Decides whether one dotted version is older than another by splitting both at the dots and
 * comparing the parts as integers from the left.
 */
#include "room/util/AppVersion.h"

#include <QStringList>
#include <algorithm>

#include "shared/model/vo/RecordFields.h"

namespace room {

namespace {

// Gives -1 for a character that is no digit in the base: "a" has the value 10, which fits base 16
// but not base 10.
int digitValue(QChar c, int base) {
    int value = -1;
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        value = c.unicode() - '0';
    } else if (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')) {
        value = c.toLower().unicode() - 'a' + 10;
    }
    return value < base ? value : -1;
}

}  // namespace

// For example, "12beta" gives 12, "-0x1F" gives -31, and "0x" with nothing after it gives 0.
int AppVersion::partValue(const QString& part) {
    qsizetype i = 0;
    while (i < part.size() && part[i].isSpace()) ++i;
    double sign = 1;
    if (i < part.size() && (part[i] == QLatin1Char('+') || part[i] == QLatin1Char('-'))) {
        sign = part[i] == QLatin1Char('-') ? -1 : 1;
        ++i;
    }
    int base = 10;
    if (i + 1 < part.size() && part[i] == QLatin1Char('0') &&
        part[i + 1].toLower() == QLatin1Char('x')) {
        base = 16;
        i += 2;
    }
    // A double holds any run of digits without overflow; the wrap to 32 bits comes last.
    double value = 0;
    for (; i < part.size(); ++i) {
        const int digit = digitValue(part[i], base);
        if (digit < 0) break;
        value = value * base + digit;
    }
    return shared::RecordFields::toInteger(sign * value);
}

bool AppVersion::isOutdated(const QString& installed, const QString& required) {
    const QStringList mine = installed.split(QLatin1Char('.'));
    const QStringList wanted = required.split(QLatin1Char('.'));
    // Running to the longer count makes "2" and "2.0" equal, while "2" is older than "2.0.1"
    // because 0 is less than 1. An empty string splits into one empty part, which reads as 0.
    const qsizetype count = std::max(mine.size(), wanted.size());
    for (qsizetype i = 0; i < count; ++i) {
        const int a = i < mine.size() ? partValue(mine[i]) : 0;
        const int b = i < wanted.size() ? partValue(wanted[i]) : 0;
        if (a != b) return a < b;
    }
    return false;
}

}  // namespace room
