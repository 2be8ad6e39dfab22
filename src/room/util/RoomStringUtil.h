#pragma once

#include <QString>

namespace room {

// Text helpers of the room cores; each role's StringUtil offers its own selection of them.
class RoomStringUtil {
public:
    // A server's snake_case key as a record field name (shared::RecordFields::fieldNameOf).
    static QString toCamelCase(const QString& key);

    // Length in Shift_JIS bytes; a character Shift_JIS cannot represent counts as one byte.
    static uint getLength(const QString& text);

    // Every occurrence of a non-empty search text, left to right, without overlap.
    static QString replaceTo(const QString& text, const QString& search,
                             const QString& replacement);

    // The character filter with "?" as the replacement.
    static QString optimizeCharacters(const QString& text);

    // Length in Shift_JIS bytes of the text as the character filter leaves it: each unit it
    // replaces counts as the one byte of its "?". This is what the room server receives.
    static uint getFilteredLength(const QString& text);

    // One more round of percent-decoding of a server's text: "%XX" becomes the unit 0xXX and
    // "%uXXXX" the unit 0xXXXX; everything else, "+" and a stray "%" included, stays.
    static QString unescape(const QString& text);

    // Strips the characters isWhitespace accepts from both ends; other blanks, such as the
    // ideographic space, stay.
    static QString trim(const QString& text);

    // True for a one-character text that is a space, tab, carriage return, line feed or form feed.
    static bool isWhitespace(const QString& character);

private:
    static inline const QString REPLACE_WORD = QStringLiteral("?");
};

}  // namespace room
