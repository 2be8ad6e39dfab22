/*
 * Turns the shared design sizes into screen pixels, derives the rectangles of the room screen's
 * parts from them, and builds the vertical layouts for the columns.
 */
#include "room/view/RoomScreenLayout.h"

#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/Scale.h"
#include "room/view/RoomStyle.h"

namespace room {

using ui::Scale;

void RoomScreenLayout::place(const Parts& parts, const QSize& screen) {
    const int w = screen.width();
    const int h = screen.height();
    const int headerH = Scale::px(RoomStyle::HEADER_HEIGHT);
    const int margin = Scale::px(RoomStyle::SUB_VIDEO_MARGIN);
    const QSize sub = Scale::size(RoomStyle::SUB_VIDEO_WIDTH, RoomStyle::SUB_VIDEO_HEIGHT);
    const int sideX = w - sub.width() - margin;
    // On a short screen the bottom column gets just what the header leaves, and the status
    // column's height becomes zero.
    const int bottomH = std::min(h - headerH, Scale::px(RoomStyle::BOTTOM_COLUMN_HEIGHT));
    parts.mainVideo->setGeometry(0, 0, w, h);
    parts.header->setGeometry(0, 0, w, headerH);
    parts.subVideo->setGeometry(sideX, headerH + margin, sub.width(), sub.height());
    parts.statusColumn->setGeometry(0, headerH, sideX - margin, h - headerH - bottomH);
    // At one pixel per unit on 720 x 1280, sideX is 524, bottomH 680 and sideTop 88 + 32 + 240 =
    // 360, which leaves the side column 240 high.
    const int sideTop = headerH + 2 * margin + sub.height();
    parts.sideColumn->setGeometry(sideX, sideTop, sub.width(), h - bottomH - sideTop);
    parts.bottomColumn->setGeometry(0, h - bottomH, w, bottomH);
}

QVBoxLayout* RoomScreenLayout::column(QWidget* container, bool fromBottom) {
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (fromBottom) {
        // The stretch comes first and takes the spare height, pushing later widgets down.
        layout->addStretch(1);
    }
    return layout;
}

}  // namespace room
