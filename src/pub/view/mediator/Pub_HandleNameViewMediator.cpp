#include "pub/view/mediator/Pub_HandleNameViewMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_HandleNameView.h"

using C = Pub_AppConst;

Pub_HandleNameViewMediator::Pub_HandleNameViewMediator(Pub_HandleNameView* view)
    : RoomGroupMediator(NAME, view) {}

QStringList Pub_HandleNameViewMediator::listNotificationInterests() const {
    return {C::CONTROLLER_SUCCESS_GET_PUBLISHER_INFO};
}

void Pub_HandleNameViewMediator::handleNotification(const mvc::Notification& notification) {
    if (auto* view = qobject_cast<Pub_HandleNameView*>(group())) {
        view->setHandleName(notification.value(QStringLiteral("nickname")).toString());
    }
}

void Pub_HandleNameViewMediator::groupCreated() {
    sendNotification(C::VIEW_GET_PUBLISHER_INFO);
}
