/*
 * Measures and paints chat rows. sizeHint() adds the padding to the wrapped text's height and
 * textRect() takes it off again, so both must use the same font, side inset and padding or the
 * text gets cut off. paint() draws the panel first and the text over it.
 */
#include "app/view/component/subview/MessageListItemRender.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "app/view/component/subview/MessageListModel.h"
#include "platform/ui/Scale.h"

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
// What a word-wrapped label measures with: its height comes from the top down.
constexpr int kMeasureFlags = Qt::AlignLeft | Qt::TextWordWrap;
// Only the room offered for measuring; a row gets the height the text really needs.
constexpr int kMeasureHeight = 2000;

}  // namespace

MessageListItemRender::MessageListItemRender(QObject* parent)
    : QAbstractItemDelegate(parent),
      font_(AppLook::font(AppStyle::FONT_BODY)),
      side_(ui::Scale::px(AppStyle::GAP)) {}

// Only stores the values and does not tell the view, so set them before rows are measured.
void MessageListItemRender::setPadding(int top, int bottom) {
    top_ = top;
    bottom_ = bottom;
}

QRect MessageListItemRender::textRect(const QRect& row) const {
    // With a side of 16 and padding of 4 and 6, a row of 300 by 50 leaves 268 by 40 for the text.
    return row.adjusted(side_, top_, -side_, -bottom_);
}

QSize MessageListItemRender::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    // A view narrower than the two insets would give a negative width; it is held at 0.
    const int width = std::max(0, option.rect.width() - 2 * side_);
    const QString message = index.data(MessageListModel::MessageRole).toString();
    const int text = QFontMetrics(font_)
                         .boundingRect(0, 0, width, kMeasureHeight, kMeasureFlags, message)
                         .height();
    return {option.rect.width(), top_ + text + bottom_};
}

void MessageListItemRender::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // The matching restore() keeps the clip, font and pen set here from reaching the next row.
    painter->save();
    paintPanel(painter, option.rect, index);
    const QRect text = textRect(option.rect);
    // Intersecting keeps the clip the view has already set.
    painter->setClipRect(text, Qt::IntersectClip);
    painter->setFont(font_);
    painter->setPen(QColor(AppStyle::TEXT_DARK));
    painter->drawText(text, kTextFlags | Qt::TextForceLeftToRight,
                      index.data(MessageListModel::MessageRole).toString());
    painter->restore();
}

void MessageListItemRender::paintPanel(QPainter* painter, const QRect& row,
                                       const QModelIndex& index) const {
    const QVariant color = index.data(MessageListModel::BackgroundColorRole);
    // fromRgb() ignores any alpha in the number, so 0xFFCC00 becomes an opaque 255, 204, 0; the
    // opacity is set afterwards, for white as well.
    QColor fill = color.isValid() && !color.isNull() ? QColor::fromRgb(color.toUInt())
                                                     : QColor(0xFF, 0xFF, 0xFF);
    fill.setAlphaF(AppStyle::CHAT_ROW_OPACITY);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    const qreal radius = ui::Scale::px(AppStyle::CHAT_ROW_RADIUS);
    // The panel is inset by 5 pixels at the sides and 1 above and below, unscaled: a row of 300 by
    // 50 gets a panel of 290 by 48, and adjacent panels stay 2 pixels apart.
    painter->drawRoundedRect(QRectF(row.x() + 5, row.y() + 1, row.width() - 10, row.height() - 2),
                             radius, radius);
    painter->restore();
}
