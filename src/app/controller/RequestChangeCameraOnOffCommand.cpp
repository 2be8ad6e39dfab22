/*
 * Picks the on or off request from the camera's last status and addresses it to the partner.
 */
#include "app/controller/RequestChangeCameraOnOffCommand.h"

void RequestChangeCameraOnOffCommand::execute(const mvc::Notification&) {
    const auto d = devices();
    const auto client = rtmp();
    if (!d || !client) return;
    const QVariantMap record{{QStringLiteral("client_hash"), client->vo.partnerClientHash}};
    // The flag changes when the answer is handled, so a second request sent before then asks for
    // the same state.
    if (d->vo.camLastStatusOn) {
        client->requestCamOff(record);
    } else {
        client->requestCamOn(record);
    }
}
