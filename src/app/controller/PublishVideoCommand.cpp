/*
 * Attaches the camera through the RTMP proxy, which restores the stored choice and rotation first.
 */
#include "app/controller/PublishVideoCommand.h"

void PublishVideoCommand::execute(const mvc::Notification&) {
    if (const auto client = rtmp()) client->attachCam();
}
