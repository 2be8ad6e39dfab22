/*
 * Measures, filters, decodes and trims text for the room. Lengths are counted in encoded bytes
 * rather than characters, and the filtered length runs the character filter before the count, so
 * it measures the replaced text.
 */
#include "room/util/RoomStringUtil.h"

#include <QStringList>
#include <algorithm>
#include <cctype>

#include "platform/text/CharacterFilter.h"
#include "platform/text/ShiftJisEncoder.h"
#include "shared/model/vo/RecordFields.h"

namespace room {

namespace {

// Narrower than QChar::isSpace, which also accepts blanks such as the ideographic space; trim and
// isWhitespace share this set.
bool isWhitespaceUnit(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// toUInt alone would also take a sign or blanks.
bool isHexDigits(QStringView digits) {
    return std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return c.unicode() < 128 && std::isxdigit(c.toLatin1());
    });
}

}  // namespace

QString RoomStringUtil::toCamelCase(const QString& key) {
    return shared::RecordFields::fieldNameOf(key);
}

uint RoomStringUtil::getLength(const QString& text) {
    return uint(text::ShiftJisEncoder::encode(text).size());
}

QString RoomStringUtil::replaceTo(const QString& text, const QString& search,
                                  const QString& replacement) {
    // QString::replace would insert the replacement around every character for an empty search
    // text.
    if (search.isEmpty()) {
        return text;
    }
    return QString(text).replace(search, replacement);
}

QString RoomStringUtil::optimizeCharacters(const QString& text) {
    return text::CharacterFilter::filter(text, REPLACE_WORD);
}

uint RoomStringUtil::getFilteredLength(const QString& text) {
    return getLength(optimizeCharacters(text));
}

// Decodes in a single pass and never rereads its output, so "%2541" becomes "%41" and not "A". A
// character written as two surrogates, "%uD83D%uDE00", comes out as two units that together form
// the pair.
QString RoomStringUtil::unescape(const QString& text) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'%') {
            const bool wide = i + 1 < text.size() && text[i + 1] == u'u';
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype from = i + (wide ? 2 : 1);
            // The bounds test must come before sliced, which requires the range to lie inside the
            // text.
            if (from + digits <= text.size() && isHexDigits(text.sliced(from, digits))) {
                out += QChar(char16_t(text.sliced(from, digits).toUInt(nullptr, 16)));
                i = from + digits;
                continue;
            }
        }
        // After a failed escape only the "%" is copied and reading resumes right behind it, so
        // "%%41" still gives "%A".
        out += text[i];
        ++i;
    }
    return out;
}

QString RoomStringUtil::trim(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isWhitespaceUnit(text[begin])) {
        ++begin;
    }
    // For a text of blanks alone begin has already reached end, so this loop does not run and the
    // result is empty.
    while (end > begin && isWhitespaceUnit(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

bool RoomStringUtil::isWhitespace(const QString& character) {
    // The size test also keeps front from being called on an empty text.
    return character.size() == 1 && isWhitespaceUnit(character.front());
}

}  // namespace room
