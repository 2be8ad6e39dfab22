/*
 * Holds what the viewer's two quality toggles share. Each starts disabled and waits for the dialog
 * info, from which it takes the value under its own key; a press sends the notification its
 * subclass chose.
 */
#include "aud/view/mediator/Aud_QualityButtonMediator.h"

#include "room/view/kit/ImageToggleButton.h"

using C = Aud_AppConst;

Aud_QualityButtonMediator::Aud_QualityButtonMediator(QString name, room::ImageToggleButton* button,
                                                     QString key, QString notification)
    : RoomToggleMediator(std::move(name), button, std::move(notification),
                         QStringLiteral("is_high")),
      key_(std::move(key)) {
    // The dialog's values come once the viewer is in the room, and with them the toggle.
    if (button) button->setEnabled(false);
}

QStringList Aud_QualityButtonMediator::listNotificationInterests() const {
    return {C::CONTROLLER_SUCCESS_GET_DIALOG_INFO};
}

void Aud_QualityButtonMediator::handleNotification(const mvc::Notification& notification) {
    if (room::ImageToggleButton* button = toggle()) {
        button->setEnabled(true);
        // Both toggles hear the same answer, and key_ picks the value each one shows. A value
        // other than QUALITY_HIGH leaves the toggle unselected.
        button->setSelected(notification.value(key_).toInt() == C::QUALITY_HIGH);
    }
}
