/*
 * Ties the button to the explanation popup: hidden when the popup is asked for, shown again when
 * it closes. Enabling is kept apart from that, switched on by VIEW_SET_PREPARE_MODE and not
 * switched off again here.
 */
#include "pub/view/mediator/Pub_ExplanePreviewModeButtonMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_ExplanePreviewModeButton.h"

using C = Pub_AppConst;

Pub_ExplanePreviewModeButtonMediator::Pub_ExplanePreviewModeButtonMediator(
    Pub_ExplanePreviewModeButton* button)
    : RoomButtonMediator(NAME, button, C::VIEW_CLICK_EXPLANE_PREPARE_MODE,
                         {.hiddenOn = {C::VIEW_SHOW_EXPLANE_PREPARE_MODE},
                          .shownOn = {C::VIEW_CLICK_CLOSE_EXPLANE_PREPARE_MODE}}) {
    if (button) button->setEnabled(false);
}

QStringList Pub_ExplanePreviewModeButtonMediator::listNotificationInterests() const {
    // The base's own interests must stay in the list, because the handler below still forwards to
    // the base.
    return RoomButtonMediator::listNotificationInterests() << C::VIEW_SET_PREPARE_MODE;
}

void Pub_ExplanePreviewModeButtonMediator::handleNotification(
    const mvc::Notification& notification) {
    if (notification.getName() == C::VIEW_SET_PREPARE_MODE) {
        if (QWidget* button = widget()) button->setEnabled(true);
        return;
    }
    RoomButtonMediator::handleNotification(notification);
}
