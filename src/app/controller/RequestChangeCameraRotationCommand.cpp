/*
 * Sends the wanted rotation with the current camera number and the partner's hash.
 */
#include "app/controller/RequestChangeCameraRotationCommand.h"

void RequestChangeCameraRotationCommand::execute(const mvc::Notification& notification) {
    const auto d = devices();
    const auto client = rtmp();
    if (!d || !client) return;
    // The rotation goes out unchecked; on the answer, only 0, 90, 180 or -90 is stored.
    client->requestChangeCameraRotation(
        {{QStringLiteral("rotation"), notification.value(QStringLiteral("rotation"))},
         {QStringLiteral("cam_number"), d->getCurrentCamNumber()},
         {QStringLiteral("client_hash"), client->vo.partnerClientHash}});
}
