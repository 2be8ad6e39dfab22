/*
 * Paints a row as a filled rectangle with one line of text, and reports the fixed row height that
 * the camera list also uses to compute its own height. The two must agree, or rows would be cut
 * off or leave a gap.
 */
#include "room/view/RoomCameraListItemRenderer.h"

#include <QPainter>

#include "platform/ui/Scale.h"
#include "room/view/RoomStyle.h"

namespace room {

void RoomCameraListItemRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    // Either flag is enough, so a pressed row is coloured before it becomes the selected one.
    const bool caret = option.state & (QStyle::State_Selected | QStyle::State_Sunken);
    painter->fillRect(option.rect, QColor(caret ? RoomStyle::CAMERA_ROW_CARET_FILL
                                                : RoomStyle::CAMERA_ROW_FILL));
    const int margin = ui::Scale::px(RoomStyle::CAMERA_ROW_MARGIN);
    painter->setPen(QColor(RoomStyle::CAMERA_ROW_TEXT));
    painter->setFont(option.font);
    const QRect label = option.rect.adjusted(margin, 0, -margin, 0);
    // Text is shortened to the width inside both margins: a 200 pixel row with margins of 10
    // leaves 180.
    painter->drawText(label, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                      option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight,
                                                    label.width()));
}

QSize RoomCameraListItemRenderer::sizeHint(const QStyleOptionViewItem& option,
                                           const QModelIndex&) const {
    return {option.rect.width(), ui::Scale::px(RoomStyle::CAMERA_ROW_HEIGHT)};
}

}  // namespace room
