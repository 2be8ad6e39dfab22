/*
 * Lays out and paints a user row straight from model data, with no widget per row. paint() and
 * paintedTexts() both go through contentOf(), textAreaOf() and layoutTexts(), so a text is
 * reported where it is drawn. layoutTexts() takes broken and cut lines from linesFor(), which
 * keeps its results in lines_, and then centres them. Painting, sizeHint() and the list's hit test
 * share the height from rowHeight(); it depends on fonts and scale but not on a row's data, as the
 * list's uniform item sizes require.
 */
#include "app/view/component/subview/UserListItemInfo.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QTextLayout>
#include <algorithm>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "app/view/component/subview/UserInfoItemInfo.h"
#include "app/view/component/subview/UserListModel.h"
#include "platform/ui/Scale.h"

namespace {

// A profile row's inner layout (UserInfoItemInfo): the content sits MARGIN in from the sides
// and GAP in from top and bottom, above a strip of 2 units; texts are 4 units apart.
constexpr int kFootUnits = 2;
constexpr int kTextSpacingUnits = 4;
constexpr int kLineFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

// The avatar for a sex, as the profile row picks it: none for a value other than 1 and 2.
QString avatarSource(const QVariant& sex) {
    const QString value = sex.toString();
    if (value == QLatin1String("1")) return UserInfoItemInfo::MALE_AVATOR;
    if (value == QLatin1String("2")) return UserInfoItemInfo::FEMALE_AVATOR;
    // An empty source makes paint() skip the picture, while the texts stay indented as if it were
    // there.
    return {};
}

// The picture drawn once per source, size and pixel ratio, then shared.
QPixmap avatarPixmap(const QString& source, int side, qreal ratio) {
    // The key names all that the pixels depend on, so a window moved to a screen of another pixel
    // ratio gets a picture of its own.
    const QString key = QStringLiteral("user_avator:%1:%2:%3").arg(source).arg(side).arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    // The pixmap is sized in device pixels but drawn on in logical ones: side 40 at ratio 2 gives
    // 80 by 80 pixels that paint as 40 by 40.
    pixmap = QPixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(source);
    // A source that cannot be rendered leaves the pixmap transparent; that result is cached too,
    // so it is not parsed again while the entry lasts.
    if (renderer.isValid()) {
        QSizeF size = renderer.defaultSize();
        // The space left by the kept aspect ratio is split evenly: a 100 by 50 picture in side 40
        // becomes 40 by 20, drawn 10 below the top.
        size.scale(QSizeF(side, side), Qt::KeepAspectRatio);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF((side - size.width()) / 2, (side - size.height()) / 2,
                                         size.width(), size.height()));
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QFont nameFont() {
    return AppLook::font(AppStyle::FONT_TITLE, true);
}
QFont commentFont() {
    return AppLook::font(AppStyle::FONT_CAPTION);
}

// A text broken into the lines of a width, at word boundaries, or anywhere in a word longer
// than a line.
QStringList linesOf(const QFont& font, const QString& text, int width) {
    // Most names and comments take one line, which needs no layout.
    if (QFontMetrics(font).horizontalAdvance(text) <= width && !text.contains(u'\n')) {
        // An empty text gives no lines rather than one empty line, so it takes up no height in the
        // row.
        return text.isEmpty() ? QStringList() : QStringList{text};
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // A line has no extent until its width is set, so its start and length are read only after
    // setLineWidth().
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Spaces at a break stay with the line they end, so joining the lines with nothing between
        // them gives the text back.
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

// At most count lines; the last one shown ends in the row's ellipsis when text is left over.
QStringList elided(const QFont& font, QStringList lines, int count, int width) {
    if (lines.size() <= count) return lines;
    // The count is 0 when the name has used up the room; lines.last() below needs at least one
    // line.
    if (count <= 0) return {};
    const QString rest = lines.mid(count - 1).join(QString()).simplified();
    lines = lines.mid(0, count);
    lines.last() = QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
    return lines;
}

// What lines painted from at need: the widest line across, a line's spacing each down.
QRect neededBox(const QFont& font, const QStringList& lines, const QPoint& at) {
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines) {
        // Spaces left at the end of a wrapped line take no visible room, so they must not widen
        // the box.
        width = std::max(width, metrics.horizontalAdvance(line.trimmed()));
    }
    return {at, QSize(width, int(lines.size()) * metrics.lineSpacing())};
}

void drawLines(QPainter* painter, const QRect& box, const QStringList& lines) {
    // One line spacing per line is also the pitch that rowHeight() and layoutTexts() count with,
    // so the drawn block fills exactly the height set aside for it.
    const int height = QFontMetrics(painter->font()).lineSpacing();
    for (int i = 0; i < lines.size(); ++i) {
        painter->drawText(QRect(box.left(), box.top() + i * height, box.width(), height),
                          kLineFlags, lines[i]);
    }
}

}  // namespace

UserListItemInfo::UserListItemInfo(int gap, QObject* parent)
    : QAbstractItemDelegate(parent), gap_(gap) {
    AppLook::loadAssets();
}

// A row holds the avatar, or a name of two lines over a line of comment, or a name of one
// line over two of comment, whichever needs most.
int UserListItemInfo::rowHeight() const {
    const int frame = 2 * ui::Scale::px(AppStyle::GAP) + ui::Scale::px(kFootUnits);
    const int name = QFontMetrics(nameFont()).lineSpacing();
    const int comment = QFontMetrics(commentFont()).lineSpacing();
    // The font with the taller lines is the one counted twice: with name lines of 20 and comment
    // lines of 14, 54 wins over 48.
    const int texts =
        std::max(2 * name + comment, name + 2 * comment) + ui::Scale::px(kTextSpacingUnits);
    return std::max({ui::Scale::px(AppStyle::ROW_HEIGHT),
                     ui::Scale::px(AppStyle::AVATAR_SIZE) + frame, texts + frame});
}

QSize UserListItemInfo::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // The gap belongs to the item but not to the row: the view steps by the sum, while paint()
    // fills rowHeight() only, so the strip between rows keeps the view's ground.
    return {option.rect.width(), rowHeight() + gap_};
}

QRect UserListItemInfo::contentOf(const QRect& rowTop) const {
    // An item's rectangle includes the gap, so only its corner and width are used and the height
    // is set anew.
    const QRect row(rowTop.topLeft(), QSize(rowTop.width(), rowHeight()));
    const int margin = ui::Scale::px(AppStyle::MARGIN);
    const int pad = ui::Scale::px(AppStyle::GAP);
    return row.adjusted(margin, pad, -margin, -pad - ui::Scale::px(kFootUnits));
}

QRect UserListItemInfo::textAreaOf(const QRect& content) const {
    return content.adjusted(ui::Scale::px(AppStyle::AVATAR_SIZE) + ui::Scale::px(AppStyle::MARGIN),
                            0, 0, 0);
}

void UserListItemInfo::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QRect row(option.rect.topLeft(), QSize(option.rect.width(), rowHeight()));
    // The view paints its rows with one painter, so the clip, font and pen set below would carry
    // over to the next row without the restore.
    painter->save();
    painter->fillRect(row, QColor(index == pressed_ ? AppStyle::SURFACE_RAISED
                                                            : AppStyle::SURFACE));
    const QRect content = contentOf(option.rect);
    const int side = ui::Scale::px(AppStyle::AVATAR_SIZE);
    const QString source = avatarSource(index.data(UserListModel::SexRole));
    if (!source.isEmpty()) {
        const QPoint at(content.left(), content.top() + (content.height() - side) / 2);
        painter->drawPixmap(at, avatarPixmap(source, side, painter->device()->devicePixelRatioF()));
    }
    const TextsLayout texts = layoutTexts(textAreaOf(content), index);
    // Set only after the avatar is drawn, because the avatar lies outside the text area and would
    // be clipped away.
    painter->setClipRect(textAreaOf(content));
    painter->setFont(nameFont());
    painter->setPen(QColor(AppStyle::TEXT));
    drawLines(painter, texts.name, texts.lines.name);
    painter->setFont(commentFont());
    painter->setPen(QColor(AppStyle::TEXT_DIM));
    drawLines(painter, texts.comment, texts.lines.comment);
    painter->restore();
}

// The handle name whole, over as much of the comment as the lines left hold, the pair
// centred in the area as the profile row lays its two labels out.
UserListItemInfo::Lines UserListItemInfo::linesFor(const QSize& area, const QString& name,
                                                   const QString& comment) const {
    const QFont title = nameFont();
    const QFont caption = commentFont();
    // Area, font sizes and texts all affect the breaking, so a change in one of them leads to a
    // new entry. The separator keeps "ab" with "c" apart from "a" with "bc". Name and comment go
    // into a single arg() call, since filling them in one by one would replace a "%6" typed in a
    // name with the comment.
    const QString key = QStringLiteral("%1:%2:%3:%4:%5\x1f%6")
                            .arg(area.width())
                            .arg(area.height())
                            .arg(title.pixelSize())
                            .arg(caption.pixelSize())
                            .arg(name, comment);
    // Copied out, because the cache owns the entry and may delete it at a later insert.
    if (const Lines* cached = lines_.object(key)) return *cached;
    Lines lines;
    lines.nameWhole = linesOf(title, name, area.width());
    const int nameLine = QFontMetrics(title).lineSpacing();
    // The division gives whole lines: an area 70 high with name lines of 20 holds 3, so a name of
    // 5 lines keeps 3, the third ending in the ellipsis.
    lines.name = elided(title, lines.nameWhole, area.height() / nameLine, area.width());
    // The comment gets what the name and one spacing leave: 70 - 2 * 20 - 4 = 26, room for one
    // line of 14. When the name fills the area this goes negative, as in 60 - 60 - 4, and max()
    // turns it into no lines.
    const int room =
        area.height() - int(lines.name.size()) * nameLine - ui::Scale::px(kTextSpacingUnits);
    lines.comment = elided(caption, linesOf(caption, comment, area.width()),
                           std::max(0, room) / QFontMetrics(caption).lineSpacing(), area.width());
    lines_.insert(key, new Lines(lines));
    return lines;
}

UserListItemInfo::TextsLayout UserListItemInfo::layoutTexts(const QRect& area,
                                                            const QModelIndex& index) const {
    TextsLayout out;
    out.lines = linesFor(area.size(), index.data(UserListModel::HandleNameRole).toString(),
                         index.data(UserListModel::CommentRole).toString());
    const int spacing = ui::Scale::px(kTextSpacingUnits);
    const int nameHeight = int(out.lines.name.size()) * QFontMetrics(nameFont()).lineSpacing();
    const int commentHeight =
        int(out.lines.comment.size()) * QFontMetrics(commentFont()).lineSpacing();
    // The spacing counts only when a comment shows, so a lone name is centred by itself. In an
    // area 60 high, a name of 20, a spacing of 4 and a comment of 14 use 38, and the texts start
    // (60 - 38 + 1) / 2 = 11 down; the + 1 puts an odd pixel above them.
    const int used = nameHeight + (commentHeight > 0 ? spacing + commentHeight : 0);
    const int top = area.top() + (area.height() - used + 1) / 2;
    out.name = QRect(area.left(), top, area.width(), nameHeight);
    out.comment = QRect(area.left(), top + nameHeight + spacing, area.width(), commentHeight);
    return out;
}

QList<ui::PaintedTexts::Text> UserListItemInfo::paintedTexts(const QStyleOptionViewItem& option,
                                                             const QModelIndex& index) const {
    const TextsLayout texts = layoutTexts(textAreaOf(contentOf(option.rect)), index);
    QList<Text> out;
    // The name is reported uncut, with the box its whole text needs beside the box it gets; if
    // lines were dropped, the first is the taller.
    if (!texts.lines.nameWhole.isEmpty()) {
        out.append({QStringLiteral("handle_name"), texts.lines.nameWhole.join(QString()),
                    neededBox(nameFont(), texts.lines.nameWhole, texts.name.topLeft()),
                    texts.name});
    }
    // The comment is reported as shown, ellipsis included, so its two boxes have the same height.
    // One without room gives no entry.
    if (!texts.lines.comment.isEmpty()) {
        out.append({QStringLiteral("comment"), texts.lines.comment.join(QString()),
                    neededBox(commentFont(), texts.lines.comment, texts.comment.topLeft()),
                    texts.comment});
    }
    return out;
}

QVariantMap UserListItemInfo::selectedUser(const QVariantMap& user) {
    // All four keys are present in the result; one missing from the user record gets an invalid
    // value.
    return {{QStringLiteral("handleName"), user.value(QStringLiteral("handle_name"))},
            {QStringLiteral("sex"), user.value(QStringLiteral("sex"))},
            {QStringLiteral("comment"), user.value(QStringLiteral("comment"))},
            {QStringLiteral("clientHash"), user.value(QStringLiteral("client_hash"))}};
}
