/*
 * Keeps the chat history independently of its view, so lines received before the view exists are
 * not lost. An existing view gets each line as it comes, and a newly created one gets the whole
 * log.
 */
#include "room/view/mediator/ChatLogRecordMediator.h"

#include "room/constant/RoomAppConst.h"
#include "room/view/ChatLogRecord.h"
#include "room/view/RoomStyle.h"

namespace room {

using C = RoomAppConst;

ChatLogRecordMediator::ChatLogRecordMediator(QString name, ChatLogRecord* view,
                                             const RoomViewRole& role)
    : ChatCommentMediator(std::move(name), view, role, {C::VIEW_CLICK_CHAT_RECORD}) {}

ChatLogRecord* ChatLogRecordMediator::record() const {
    return qobject_cast<ChatLogRecord*>(group());
}

void ChatLogRecordMediator::addLine(const QVariantMap& line) {
    log_.append(line);
    // Each call adds one line, so removing one is enough to hold the limit; the oldest goes first.
    if (log_.size() > RoomStyle::CHAT_HISTORY_MAX_LINES) {
        log_.removeFirst();
    }
    if (ChatLogRecord* view = record()) {
        view->append(line);
    }
}

// The toggle is the only extra interest passed to the base, so the name needs no test here.
void ChatLogRecordMediator::handleOther(const mvc::Notification& notification) {
    if (ChatLogRecord* view = record()) {
        view->setVisible(notification.value(QStringLiteral("is_on")).toBool());
    }
}

void ChatLogRecordMediator::groupCreated() {
    if (ChatLogRecord* view = record()) {
        view->setData(log_);
    }
}

}  // namespace room
