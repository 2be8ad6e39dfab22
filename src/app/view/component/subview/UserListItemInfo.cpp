#include "app/view/component/subview/UserListItemInfo.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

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
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

// The avatar for a sex, as the profile row picks it: none for a value other than 1 and 2.
QString avatarSource(const QVariant& sex) {
    const QString value = sex.toString();
    if (value == QLatin1String("1")) return UserInfoItemInfo::MALE_AVATOR;
    if (value == QLatin1String("2")) return UserInfoItemInfo::FEMALE_AVATOR;
    return {};
}

// The picture drawn once per source, size and pixel ratio, then shared.
QPixmap avatarPixmap(const QString& source, int side, qreal ratio) {
    const QString key = QStringLiteral("user_avator:%1:%2:%3").arg(source).arg(side).arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    pixmap = QPixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(source);
    if (renderer.isValid()) {
        QSizeF size = renderer.defaultSize();
        size.scale(QSizeF(side, side), Qt::KeepAspectRatio);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF((side - size.width()) / 2, (side - size.height()) / 2,
                                         size.width(), size.height()));
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

int textHeight(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 2000), kTextFlags, text).height();
}

}  // namespace

UserListItemInfo::UserListItemInfo(int gap, QObject* parent)
    : QAbstractItemDelegate(parent), gap_(gap) {
    AppLook::loadAssets();
}

int UserListItemInfo::rowHeight() const {
    const int content = ui::Scale::px(AppStyle::AVATAR_SIZE) + 2 * ui::Scale::px(AppStyle::GAP) +
                        ui::Scale::px(kFootUnits);
    return std::max(ui::Scale::px(AppStyle::ROW_HEIGHT), content);
}

QSize UserListItemInfo::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), rowHeight() + gap_};
}

void UserListItemInfo::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QRect row(option.rect.topLeft(), QSize(option.rect.width(), rowHeight()));
    painter->save();
    painter->fillRect(row, QColor(index == pressed_ ? AppStyle::SURFACE_RAISED
                                                            : AppStyle::SURFACE));
    const int margin = ui::Scale::px(AppStyle::MARGIN);
    const int pad = ui::Scale::px(AppStyle::GAP);
    const QRect content = row.adjusted(margin, pad, -margin, -pad - ui::Scale::px(kFootUnits));
    const int side = ui::Scale::px(AppStyle::AVATAR_SIZE);
    const QString source = avatarSource(index.data(UserListModel::SexRole));
    if (!source.isEmpty()) {
        const QPoint at(content.left(), content.top() + (content.height() - side) / 2);
        painter->drawPixmap(at, avatarPixmap(source, side, painter->device()->devicePixelRatioF()));
    }
    paintTexts(painter, content.adjusted(side + margin, 0, 0, 0), index);
    painter->restore();
}

// The handle name over the comment, the pair centred in the area, as the profile row lays
// its two labels out.
void UserListItemInfo::paintTexts(QPainter* painter, const QRect& area,
                                  const QModelIndex& index) const {
    const QString name = index.data(UserListModel::HandleNameRole).toString();
    const QString comment = index.data(UserListModel::CommentRole).toString();
    const QFont nameFont = AppLook::font(AppStyle::FONT_TITLE, true);
    const QFont commentFont = AppLook::font(AppStyle::FONT_CAPTION);
    const int nameHeight = textHeight(nameFont, name, area.width());
    const int commentHeight = textHeight(commentFont, comment, area.width());
    const int spacing = ui::Scale::px(kTextSpacingUnits);
    const int free = area.height() - nameHeight - spacing - commentHeight;
    const int top = area.top() + (free + 1) / 2;
    painter->setClipRect(area);
    painter->setFont(nameFont);
    painter->setPen(QColor(AppStyle::TEXT));
    painter->drawText(QRect(area.left(), top, area.width(), nameHeight), kTextFlags, name);
    painter->setFont(commentFont);
    painter->setPen(QColor(AppStyle::TEXT_DIM));
    painter->drawText(QRect(area.left(), top + nameHeight + spacing, area.width(), commentHeight),
                      kTextFlags, comment);
}

QVariantMap UserListItemInfo::selectedUser(const QVariantMap& user) {
    return {{QStringLiteral("handleName"), user.value(QStringLiteral("handle_name"))},
            {QStringLiteral("sex"), user.value(QStringLiteral("sex"))},
            {QStringLiteral("comment"), user.value(QStringLiteral("comment"))},
            {QStringLiteral("clientHash"), user.value(QStringLiteral("client_hash"))}};
}
