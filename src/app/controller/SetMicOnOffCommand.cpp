#include "app/controller/SetMicOnOffCommand.h"

#include "room/model/vo/RecordFields.h"

void SetMicOnOffCommand::execute(const mvc::Notification& notification) {
    const auto d = devices();
    if (!d) return;
    if (room::RecordFields::toFlag(notification.value(QStringLiteral("micStatusOn")))) {
        d->setMicOn();
    } else {
        d->setMicOff();
    }
}
