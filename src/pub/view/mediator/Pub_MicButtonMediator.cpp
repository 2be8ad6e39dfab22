/*
 * Keeps the microphone toggle in step with the microphone's answers and with waiting. The state
 * shown when waiting starts is parked in prepareSelected_, and the move into a two-shot puts it
 * back.
 */
#include "pub/view/mediator/Pub_MicButtonMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "room/view/kit/ImageToggleButton.h"

using C = Pub_AppConst;

Pub_MicButtonMediator::Pub_MicButtonMediator(room::ImageToggleButton* button)
    : RoomToggleMediator(NAME, button, C::VIEW_CLICK_MIC_SETTING, QStringLiteral("is_on")) {}

QStringList Pub_MicButtonMediator::listNotificationInterests() const {
    return {C::CONTROLLER_SUCCESS_CHANGE_MIC_ON_OFF, C::MODEL_GET_START_WAIT,
            C::MODEL_GET_MOVE_TWO_SHOT, C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT};
}

void Pub_MicButtonMediator::handleNotification(const mvc::Notification& notification) {
    room::ImageToggleButton* button = toggle();
    if (!button) return;
    const QString& name = notification.getName();
    if (name == C::CONTROLLER_SUCCESS_CHANGE_MIC_ON_OFF) {
        button->setSelected(isTrue(notification.value(QStringLiteral("is_on"))));
    } else if (name == C::MODEL_GET_START_WAIT) {
        // Has to be read before the toggle is switched off below, or the saved state would be the
        // off picture itself.
        prepareSelected_ = button->isSelected();
        button->setSelected(false);
        button->setEnabled(false);
    } else {
        // Both two-shot moves end up here, being the remaining names in the interest list.
        button->setSelected(prepareSelected_);
        button->setEnabled(true);
    }
}
