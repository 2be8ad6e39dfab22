/*
 * Gives two widgets the same rectangle on each resize, in a strip of fixed height whose lowest
 * part stays empty as a gap.
 */
#include "room/view/RoomChatDisplays.h"

#include "platform/ui/Scale.h"
#include "room/view/RoomStyle.h"

namespace room {

using ui::Scale;

RoomChatDisplays::RoomChatDisplays(QWidget* history, QWidget* balloons, QWidget* parent)
    : QWidget(parent), history_(history), balloons_(balloons) {
    setObjectName(QStringLiteral("chat_displays"));
    // The widget reparented last lies on top, so the history covers the balloons where both show.
    balloons_->setParent(this);
    history_->setParent(this);
    setFixedHeight(Scale::px(RoomStyle::CHAT_HEIGHT + RoomStyle::CHAT_BOTTOM_GAP));
}

void RoomChatDisplays::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int margin = Scale::px(RoomStyle::SCREEN_MARGIN);
    const QRect place(margin, 0, width() - 2 * margin, Scale::px(RoomStyle::CHAT_HEIGHT));
    history_->setGeometry(place);
    balloons_->setGeometry(place);
}

}  // namespace room
