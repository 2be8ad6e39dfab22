#pragma once

#include <QString>
#include <QVariantMap>

namespace room {

// A chat line, the record both chat displays build from a comment notification:
// comment, nickname, member_type and, when the comment had one, font_color.
class ChatLine {
public:
    enum class Kind { Public, Admin, System };

    // The line for a comment body of the given kind. A public comment whose sender the member
    // list lacks (member type 0) shows under missingSenderNickname when that is given.
    static QVariantMap fromComment(Kind kind, const QVariantMap& body,
                                   const QString& missingSenderNickname);

    // "nickname：comment", or the comment alone without a nickname.
    static QString text(const QVariantMap& line);
    // The line's colour, or the default black; only "#" and six hex digits count as a colour.
    static QString colour(const QVariantMap& line);
    // The line as rich text: escaped text in a font tag of its colour, each "\r" a line break.
    static QString markup(const QVariantMap& line);
    // Server text made safe for rich text: & < > " and ' become entities.
    static QString escaped(const QString& text);
};

}  // namespace room
