/*
 * Sends the request named at construction when the popup reports its creation, then hands the body
 * of the matching reply to the card. Both names come from the caller, so one class serves any
 * request and reply pair.
 */
#include "room/view/mediator/RoomProfileDialogMediator.h"

#include "room/view/popup/RoomProfileDialog.h"

namespace room {

RoomProfileDialogMediator::RoomProfileDialogMediator(QString name, RoomProfileDialog* view,
                                                     QString request, QString reply)
    : RoomPopupMediator(std::move(name), view),
      request_(std::move(request)),
      reply_(std::move(reply)) {}

QStringList RoomProfileDialogMediator::listNotificationInterests() const { return {reply_}; }

void RoomProfileDialogMediator::handleNotification(const mvc::Notification& notification) {
    // A reply may arrive when the card is gone; the cast then yields null and the reply is
    // dropped.
    if (auto* view = qobject_cast<RoomProfileDialog*>(popup())) {
        view->showProfile(notification.getBody());
    }
}

void RoomProfileDialogMediator::popupCreated() { sendNotification(request_); }

}  // namespace room
