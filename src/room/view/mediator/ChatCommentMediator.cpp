/*
 * Sorts the notifications a chat display hears by name: public, admin and system comments become
 * chat lines for addLine(), and the rest goes to handleOther(). Subclasses supply both ends and
 * name their extra notifications in otherInterests. The role is held by reference and must outlive
 * the mediator.
 */
#include "room/view/mediator/ChatCommentMediator.h"

#include "room/constant/RoomAppConst.h"
#include "room/view/ChatLine.h"

namespace room {

using C = RoomAppConst;

ChatCommentMediator::ChatCommentMediator(QString name, QWidget* display, const RoomViewRole& role,
                                         QStringList otherInterests)
    : RoomGroupMediator(std::move(name), display),
      role_(role),
      otherInterests_(std::move(otherInterests)) {}

QStringList ChatCommentMediator::listNotificationInterests() const {
    return QStringList{C::CONTROLLER_GET_PUBLIC_COMMENT, C::MODEL_GET_ADMIN_COMMENT} +
           role_.systemComments + otherInterests_;
}

void ChatCommentMediator::handleNotification(const mvc::Notification& notification) {
    const QString& name = notification.getName();
    // Comment names are tested first, so an extra interest that repeats one of them never reaches
    // handleOther(). Only public lines get the role's substitute nickname.
    if (name == C::CONTROLLER_GET_PUBLIC_COMMENT) {
        addLine(ChatLine::fromComment(ChatLine::Kind::Public, notification.getBody(),
                                      role_.missingSenderNickname));
    } else if (name == C::MODEL_GET_ADMIN_COMMENT) {
        addLine(ChatLine::fromComment(ChatLine::Kind::Admin, notification.getBody(), {}));
    } else if (role_.systemComments.contains(name)) {
        addLine(ChatLine::fromComment(ChatLine::Kind::System, notification.getBody(), {}));
    } else {
        handleOther(notification);
    }
}

}  // namespace room
