#include "room/view/mediator/RoomButtonMediator.h"

#include "platform/ui/PointerArea.h"
#include "room/view/RoomWidgets.h"

namespace room {

RoomButtonMediator::RoomButtonMediator(QString name, ui::PointerArea* button, Behaviour behaviour)
    : RoomGroupMediator(std::move(name), button), behaviour_(std::move(behaviour)) {
    connect(button, &ui::PointerArea::clicked, this, &RoomButtonMediator::onTap);
}

QStringList RoomButtonMediator::listNotificationInterests() const {
    return behaviour_.hiddenOn + behaviour_.shownOn;
}

void RoomButtonMediator::handleNotification(const mvc::Notification& notification) {
    QWidget* button = widget();
    if (!button) {
        return;
    }
    if (behaviour_.hiddenOn.contains(notification.getName())) {
        RoomWidgets::hideKeepingPlace(button);
    } else {
        button->show();
    }
}

void RoomButtonMediator::onTap() {
    if (QWidget* button = widget(); button && behaviour_.hidesOnTap) {
        RoomWidgets::hideKeepingPlace(button);
    }
    sendNotification(behaviour_.tapSends);
}

}  // namespace room
