/*
 * Shows the chat lines as a scrolling list inset over a stretched picture. Lines go into the
 * model, which the list displays, and each change to them is followed by a scroll to the newest.
 * The scroll is repeated on resize and on show.
 */
#include "room/view/ChatLogRecord.h"

#include "platform/ui/Scale.h"
#include "room/view/BalloonBG.h"
#include "room/view/ChatLogListItemRenderer.h"
#include "room/view/ChatLogListModel.h"
#include "room/view/RoomStyle.h"
#include "room/view/RoomViewRole.h"
#include "shared/view/RowListView.h"

namespace room {

ChatLogRecord::ChatLogRecord(const RoomViewRole& role, MediatorFactory makeMediator,
                             QWidget* parent)
    : RoomGroup(role.core(), std::move(makeMediator), parent),
      background_(role.balloonBG(this)),
      lines_(new ChatLogListModel(this)),
      list_(new shared::RowListView(lines_, this)) {
    list_->setObjectName(QStringLiteral("list"));
    list_->setItemDelegate(role.chatLogRow(list_));
    // The newest line sits at the bottom, over the balloon picture that shows through.
    list_->setBottomAligned(true);
    // Hidden explicitly, so showing the parent does not bring it up; lines can still be added
    // meanwhile.
    hide();
}

void ChatLogRecord::setData(const QList<QVariantMap>& lines) {
    lines_->setLines(lines);
    scrollToBottom();
}

void ChatLogRecord::append(const QVariantMap& line) {
    lines_->append(line);
    scrollToBottom();
}

void ChatLogRecord::scrollToBottom() { list_->scrollToEnd(); }

void ChatLogRecord::resizeEvent(QResizeEvent* event) {
    RoomGroup::resizeEvent(event);
    const int padding = ui::Scale::px(RoomStyle::CHAT_HISTORY_PADDING);
    background_->setGeometry(rect());
    list_->setGeometry(rect().adjusted(padding, padding, -padding, -padding));
    // Rows wrap to the list's width, so a new width changes their heights and moves the end of the
    // list.
    scrollToBottom();
}

void ChatLogRecord::showEvent(QShowEvent* event) {
    RoomGroup::showEvent(event);
    scrollToBottom();
}

}  // namespace room
