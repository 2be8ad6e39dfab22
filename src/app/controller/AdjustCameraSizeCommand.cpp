/*
 * Applies the connect info's video size and frame rate to the current camera, turned to suit the
 * rotation; without a camera it does nothing.
 */
#include "app/controller/AdjustCameraSizeCommand.h"

#include "platform/media/Camera.h"
#include "shared/model/vo/RecordFields.h"

void AdjustCameraSizeCommand::execute(const mvc::Notification& notification) {
    const auto d = devices();
    media::Camera* camera = d ? d->cam() : nullptr;
    if (!camera) return;
    const int width = d->connectNumber(&XMLDataVO::videoWidth);
    const int height = d->connectNumber(&XMLDataVO::videoHeight);
    const int fps = d->connectNumber(&XMLDataVO::videoFps);
    switch (shared::RecordFields::toInteger(notification.value(QStringLiteral("rotation")))) {
        case 0:
        case 180:
            camera->setMode(width, height, fps);
            break;
        case 90:
        case -90:
            // A quarter turn swaps the sides: a configured 640 by 480 is requested as 480 by 640.
            camera->setMode(height, width, fps);
            break;
        // Other angles keep the current mode; 270 ends here too, since it is not treated as -90.
        default:
            break;
    }
}
