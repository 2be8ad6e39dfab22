/*
 * Turns the micStatusOn flag into a call on the device proxy.
 */
#include "app/controller/SetMicOnOffCommand.h"

#include "shared/model/vo/RecordFields.h"

void SetMicOnOffCommand::execute(const mvc::Notification& notification) {
    const auto d = devices();
    if (!d) return;
    // The wanted state comes from the notification, so repeating it does not toggle.
    if (shared::RecordFields::toFlag(notification.value(QStringLiteral("micStatusOn")))) {
        d->setMicOn();
    } else {
        d->setMicOff();
    }
}
