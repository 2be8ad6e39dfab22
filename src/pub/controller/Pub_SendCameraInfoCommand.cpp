/*
 * Builds a camera record from the own member record and sends it, if that record and the
 * connection exist.
 */
#include "pub/controller/Pub_SendCameraInfoCommand.h"

#include "room/model/CameraInfoRecord.h"

void Pub_SendCameraInfoCommand::execute(const mvc::Notification&) {
    const auto me = myClient();
    const auto rtmp = this->rtmp();
    if (!me || !rtmp) return;
    rtmp->requestCameraInfo(room::CameraInfoRecord::of(*me));
}
