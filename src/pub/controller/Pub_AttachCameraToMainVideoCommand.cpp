/*
 * Fetches the current camera from the device proxy and passes it on in a notification, leaving the
 * attaching itself to whoever receives it.
 */
#include "pub/controller/Pub_AttachCameraToMainVideoCommand.h"

#include "mvc/Facade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_DeviceProxy.h"

void Pub_AttachCameraToMainVideoCommand::execute(const mvc::Notification&) {
    const auto device = facade()->retrieveProxy<Pub_DeviceProxy>(Pub_DeviceProxy::NAME);
    media::Camera* camera = device ? device->cam() : nullptr;
    // A missing proxy and a missing camera end alike, with nothing sent, so a sender must not
    // count on an answer.
    if (!camera) return;
    // The variant holds a bare pointer, so the receiver gets access to the camera but not
    // ownership of it.
    sendNotification(Pub_AppConst::CONTROLLER_ATTACH_CAMERA_TO_MAIN_VIDEO,
                     {{QStringLiteral("cam"), QVariant::fromValue(camera)}});
}
