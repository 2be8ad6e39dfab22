/*
 * Reports success without a new attempt when already connected; otherwise starts connecting, with
 * an empty URL if the connect info proxy is not registered.
 */
#include "app/controller/ConnectServerCommand.h"

void ConnectServerCommand::execute(const mvc::Notification&) {
    const auto client = rtmp();
    if (!client) return;
    if (client->connected()) {
        sendNotification(AppConst::CONTROLLER_SUCCESS_CONNECT_SERVER);
        return;
    }
    const auto info = connectInfo();
    client->connectServer(info ? info->vo.rtmpUrl : QString());
}
