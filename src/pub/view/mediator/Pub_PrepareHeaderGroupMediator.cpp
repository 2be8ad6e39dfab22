#include "pub/view/mediator/Pub_PrepareHeaderGroupMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_PrepareHeaderGroup.h"

using C = Pub_AppConst;

Pub_PrepareHeaderGroupMediator::Pub_PrepareHeaderGroupMediator(Pub_PrepareHeaderGroup* group)
    : RoomGroupMediator(NAME, group) {}

QStringList Pub_PrepareHeaderGroupMediator::listNotificationInterests() const {
    return {C::VIEW_SET_PREPARE_MODE, C::MODEL_GET_START_WAIT};
}

void Pub_PrepareHeaderGroupMediator::handleNotification(const mvc::Notification& notification) {
    room::RoomGroup* bar = group();
    if (!bar) {
        return;
    }
    if (notification.getName() == C::VIEW_SET_PREPARE_MODE) {
        bar->show();
    } else if (notification.getName() == C::MODEL_GET_START_WAIT) {
        bar->leaveStage();
    }
}
