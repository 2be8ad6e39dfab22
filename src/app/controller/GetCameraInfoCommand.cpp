/*
 * Sends the device proxy's camera info as the report's body; without that proxy no answer goes
 * out.
 */
#include "app/controller/GetCameraInfoCommand.h"

void GetCameraInfoCommand::execute(const mvc::Notification&) {
    if (const auto d = devices()) {
        sendNotification(AppConst::CONTROLLER_SUCCESS_GET_CAMERA_INFO, d->getCamInfo());
    }
}
