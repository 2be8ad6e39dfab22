/*
 * Turns a comment body into a line record, and the record into plain or rich text. fromComment
 * settles the sender's name and member type once, so the display methods read only the record.
 * markup builds on text and colour and escapes both before adding its own tags.
 */
#include "room/view/ChatLine.h"

#include <QRegularExpression>

#include "room/constant/RoomAppConst.h"

namespace room {

using C = RoomAppConst;

namespace {

const QString kComment = QStringLiteral("comment");
const QString kNickname = QStringLiteral("nickname");
const QString kMemberType = QStringLiteral("member_type");
const QString kFontColor = QStringLiteral("font_color");
constexpr int kMemberTypeNone = 0;

}  // namespace

QVariantMap ChatLine::fromComment(Kind kind, const QVariantMap& body,
                                  const QString& missingSenderNickname) {
    QVariantMap line{{kComment, body.value(kComment).toString()}};
    switch (kind) {
        case Kind::Public:
            // A body without a member type also counts as 0 here, since toInt gives 0 for a
            // missing value. With no replacement name, the body's own nickname and type are kept.
            if (!missingSenderNickname.isEmpty() &&
                body.value(kMemberType).toInt() == kMemberTypeNone) {
                line.insert(kNickname, missingSenderNickname);
                line.insert(kMemberType, C::MEMBER_TYPE_AUDIENCE);
            } else {
                line.insert(kNickname, body.value(kNickname).toString());
                line.insert(kMemberType, body.value(kMemberType).toInt());
            }
            break;
        case Kind::Admin:
            line.insert(kNickname, body.value(QStringLiteral("name")).toString());
            line.insert(kMemberType, C::MEMBER_TYPE_SYSTEM);
            break;
        case Kind::System:
            line.insert(kNickname, body.value(kNickname).toString());
            line.insert(kMemberType, C::MEMBER_TYPE_SYSTEM);
            break;
    }
    // Copied as it came and only when present; colour checks the value when the line is displayed.
    if (body.contains(kFontColor)) {
        line.insert(kFontColor, body.value(kFontColor).toString());
    }
    return line;
}

QString ChatLine::text(const QVariantMap& line) {
    const QString comment = line.value(kComment).toString();
    const QString nickname = line.value(kNickname).toString();
    return nickname.isEmpty() ? comment : nickname + QStringLiteral("：") + comment;
}

QString ChatLine::colour(const QVariantMap& line) {
    static const QRegularExpression hexColour(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString given = line.value(kFontColor).toString();
    return hexColour.match(given).hasMatch() ? given : C::MSG_DEFAULT_COLOR;
}

QString ChatLine::markup(const QVariantMap& line) {
    QString html = QStringLiteral("<font color='") + escaped(colour(line)) + QStringLiteral("'>") +
                   escaped(text(line)) + QStringLiteral("</font>");
    // Breaks go in after escaping, or the break tags themselves would show as text.
    return html.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
}

QString ChatLine::escaped(const QString& text) {
    // toHtmlEscaped leaves the apostrophe alone, yet markup quotes its colour attribute with it.
    // This replacement runs second so that the ampersand of its entity is not escaped again.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

}  // namespace room
