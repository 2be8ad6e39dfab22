/*
 * Has the RTMP proxy publish, creating the stream that camera and microphone attach to.
 */
#include "app/controller/PublishStartCommand.h"

void PublishStartCommand::execute(const mvc::Notification&) {
    if (const auto client = rtmp()) client->publish();
}
