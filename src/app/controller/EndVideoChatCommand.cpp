/*
 * Needs both proxies: if either is not registered, nothing is stopped and no success is reported.
 * Camera and microphone are detached before publishing stops.
 */
#include "app/controller/EndVideoChatCommand.h"

void EndVideoChatCommand::execute(const mvc::Notification&) {
    const auto d = devices();
    const auto client = rtmp();
    if (!d || !client) return;
    d->switchOffWhileOn();
    client->stopPlay();
    client->detachCam();
    client->detachMic();
    client->stopPublish();
    client->clearCallState();
    sendNotification(AppConst::CONTROLLER_SUCCESS_END_VIDEO_CHAT);
}
