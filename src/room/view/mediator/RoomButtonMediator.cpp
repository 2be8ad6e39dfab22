/*
 * Switches a push button between shown and hidden in place according to two notification lists,
 * and can hide it at the tap itself, before the base class sends the tap's notification.
 */
#include "room/view/mediator/RoomButtonMediator.h"

#include <QWidget>

#include "shared/view/Widgets.h"

namespace room {

RoomButtonMediator::RoomButtonMediator(QString name, ui::PointerArea* button, QString tapSends,
                                       Visibility visibility)
    : RoomClickMediator(std::move(name), button, std::move(tapSends)),
      visibility_(std::move(visibility)) {}

QStringList RoomButtonMediator::listNotificationInterests() const {
    return visibility_.hiddenOn + visibility_.shownOn;
}

void RoomButtonMediator::handleNotification(const mvc::Notification& notification) {
    QWidget* button = widget();
    if (!button) {
        return;
    }
    // hiddenOn is asked first, so a name that stands in both lists hides the button; the rest show
    // it.
    if (visibility_.hiddenOn.contains(notification.getName())) {
        shared::Widgets::hideKeepingPlace(button);
    } else {
        button->show();
    }
}

void RoomButtonMediator::clicked() {
    if (QWidget* button = widget(); button && visibility_.hidesOnTap) {
        shared::Widgets::hideKeepingPlace(button);
    }
    RoomClickMediator::clicked();
}

}  // namespace room
