/*
 * Feeds comment lines to the balloon area and switches its visibility. Both handlers do nothing
 * while there is no area, and lines that arrive then are not kept.
 */
#include "room/view/mediator/ChatLogPopupAreaMediator.h"

#include "room/constant/RoomAppConst.h"
#include "room/view/ChatLogPopupArea.h"

namespace room {

using C = RoomAppConst;

ChatLogPopupAreaMediator::ChatLogPopupAreaMediator(QString name, ChatLogPopupArea* view,
                                                   const RoomViewRole& role)
    : ChatCommentMediator(std::move(name), view, role,
                          QStringList{C::VIEW_CLICK_CHAT_RECORD} + role.chatDisplayModes) {}

ChatLogPopupArea* ChatLogPopupAreaMediator::area() const {
    return qobject_cast<ChatLogPopupArea*>(group());
}

void ChatLogPopupAreaMediator::addLine(const QVariantMap& line) {
    if (ChatLogPopupArea* view = area()) {
        view->addItem(line);
    }
}

void ChatLogPopupAreaMediator::handleOther(const mvc::Notification& notification) {
    ChatLogPopupArea* view = area();
    if (!view) {
        return;
    }
    // The chat display modes differ by role, so only the toggle is tested by name and any other
    // notification shows the area. The toggle works inverted: is_on true hides the balloons, false
    // shows them.
    if (notification.getName() == C::VIEW_CLICK_CHAT_RECORD) {
        view->setVisible(!notification.value(QStringLiteral("is_on")).toBool());
    } else {
        view->show();
    }
}

}  // namespace room
