/*
 * Filters out a choice of the current camera before the RTMP proxy swaps devices.
 */
#include "app/controller/RequestChangeCameraCommand.h"

#include "shared/model/vo/RecordFields.h"

void RequestChangeCameraCommand::execute(const mvc::Notification& notification) {
    const auto d = devices();
    const auto client = rtmp();
    if (!d || !client) return;
    const int chosen = shared::RecordFields::toInteger(notification.value(QStringLiteral("camNumber")));
    // A swap detaches the camera and stores a default rotation, so repeating the current number
    // must not reach it.
    if (chosen == d->getCurrentCamNumber()) return;
    client->attachNewCamera(notification.getBody());
}
