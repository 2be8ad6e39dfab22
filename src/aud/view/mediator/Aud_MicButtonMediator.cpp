#include "aud/view/mediator/Aud_MicButtonMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "room/view/kit/ImageToggleButton.h"

using C = Aud_AppConst;

Aud_MicButtonMediator::Aud_MicButtonMediator(room::ImageToggleButton* button)
    : RoomToggleMediator(NAME, button, C::VIEW_CLICK_MIC_SETTING, QStringLiteral("is_on")) {}

QStringList Aud_MicButtonMediator::listNotificationInterests() const {
    return {C::CONTROLLER_SUCCESS_CHANGE_MIC_ON_OFF, C::VIEW_SET_TWO_SHOT_MODE,
            C::VIEW_SET_PEEP_MODE, C::MODEL_GET_MY_MOVE_TWO_SHOT, C::MODEL_GET_ADD_MY_CLIENT};
}

void Aud_MicButtonMediator::handleNotification(const mvc::Notification& notification) {
    room::ImageToggleButton* button = toggle();
    if (!button) return;
    const QString& name = notification.getName();
    if (name == C::CONTROLLER_SUCCESS_CHANGE_MIC_ON_OFF) {
        button->setSelected(isTrue(notification.value(QStringLiteral("is_on"))));
        return;
    }
    // A peeping viewer moved into a two-shot publishes its microphone: it must be able to
    // switch it off.
    if (name == C::VIEW_SET_TWO_SHOT_MODE || name == C::MODEL_GET_MY_MOVE_TWO_SHOT) {
        twoShot_ = true;
    } else if (name == C::VIEW_SET_PEEP_MODE) {
        twoShot_ = false;
    }
    // A move comes from the room, so the viewer has joined by then.
    if (name == C::MODEL_GET_ADD_MY_CLIENT || name == C::MODEL_GET_MY_MOVE_TWO_SHOT) {
        joined_ = true;
    }
    button->setEnabled(twoShot_ && joined_);
}
