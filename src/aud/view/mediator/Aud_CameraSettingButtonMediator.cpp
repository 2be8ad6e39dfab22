/*
 * Keeps the camera button disabled until the viewer's own add-client notification arrives, and
 * leaves clicks to the base class.
 */
#include "aud/view/mediator/Aud_CameraSettingButtonMediator.h"

#include "platform/ui/PointerArea.h"

using C = Aud_AppConst;

Aud_CameraSettingButtonMediator::Aud_CameraSettingButtonMediator(ui::PointerArea* button)
    : RoomClickMediator(NAME, button, C::VIEW_CLICK_CAMERA_SETTING, RoomClickMediator::targetBody) {
    if (button) button->setEnabled(false);
}

QStringList Aud_CameraSettingButtonMediator::listNotificationInterests() const {
    return {C::MODEL_GET_ADD_MY_CLIENT};
}

void Aud_CameraSettingButtonMediator::handleNotification(const mvc::Notification&) {
    // The notification's name needs no check because only one is listed as an interest.
    if (QWidget* button = widget()) button->setEnabled(true);
}
