/*
 * Measures and paints chat rows by laying out each row's markup in one shared text document.
 * sizeHint and paint both go through layOut with the option's width, so at equal widths a row
 * wraps when painted as it did when measured. Each layOut call overwrites the document, so its
 * result holds only until the next call.
 */
#include "room/view/ChatLogListItemRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextFrame>
#include <QtMath>

#include "platform/ui/Scale.h"
#include "room/view/ChatLogListModel.h"
#include "room/view/RoomStyle.h"

namespace room {

using ui::Scale;

ChatLogListItemRenderer::ChatLogListItemRenderer(QObject* parent)
    : QAbstractItemDelegate(parent),
      margins_(Scale::px(RoomStyle::CHAT_ROW_SIDE_MARGIN), Scale::px(RoomStyle::CHAT_ROW_TOP_MARGIN),
               Scale::px(RoomStyle::CHAT_ROW_SIDE_MARGIN),
               Scale::px(RoomStyle::CHAT_ROW_BOTTOM_MARGIN + RoomStyle::CHAT_ROW_EXTRA_HEIGHT)),
      minHeight_(Scale::px(RoomStyle::CHAT_ROW_MIN_HEIGHT)) {
    setObjectName(QStringLiteral("ChatLogListItemRenderer"));
    font_.setPixelSize(Scale::px(RoomStyle::TEXT_BODY));
    // Laid out as a word-wrapped rich-text label lays out its text: top left, no margin.
    document_.setUndoRedoEnabled(false);
    document_.setDefaultFont(font_);
    QTextOption option = document_.defaultTextOption();
    option.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    document_.setDefaultTextOption(option);
}

QTextDocument& ChatLogListItemRenderer::layOut(const QModelIndex& index, int rowWidth) const {
    document_.setHtml(index.data(ChatLogListModel::MarkupRole).toString());
    QTextFrameFormat frame = document_.rootFrame()->frameFormat();
    // setHtml rebuilds the root frame with the document's default margin, so the margin has to be
    // cleared again after it for each row.
    frame.setMargin(0);
    document_.rootFrame()->setFrameFormat(frame);
    // The floor of 0 matters because QTextDocument takes a width of -1 as no wrapping. A row of
    // 300 with side margins of 10 wraps at 280.
    document_.setTextWidth(std::max(0, rowWidth - margins_.left() - margins_.right()));
    return document_;
}

QSize ChatLogListItemRenderer::sizeHint(const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    // Rounded up so that the clip in paint does not cut the last line: 33.2 becomes 34.
    const int text = qCeil(layOut(index, option.rect.width()).size().height());
    return {option.rect.width(), std::max(minHeight_, margins_.top() + text + margins_.bottom())};
}

void ChatLogListItemRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const QRect text = option.rect.marginsRemoved(margins_);
    QTextDocument& document = layOut(index, option.rect.width());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    // The layout draws text without a colour of its own in the Text role, so this makes such text
    // follow WindowText.
    context.palette.setColor(QPalette::Text, option.palette.color(QPalette::WindowText));
    context.clip = QRectF(0, 0, text.width(), text.height());
    painter->save();
    // Set before the translation, because this rectangle is in the view's coordinates, while the
    // context's clip is in the document's.
    painter->setClipRect(text, Qt::IntersectClip);
    painter->translate(text.topLeft());
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

}  // namespace room
