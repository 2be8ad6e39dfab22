/*
 * Starts playback through the RTMP proxy, which announces the stream it plays.
 */
#include "app/controller/PlayStartCommand.h"

void PlayStartCommand::execute(const mvc::Notification&) {
    if (const auto client = rtmp()) client->startPlay();
}
