/*
 * Sends the partner's nickname as the whole body of the note, or nothing when there is no partner.
 */
#include "pub/controller/Pub_ShowChatStartCommand.h"

#include "pub/model/Pub_ClientsProxy.h"

void Pub_ShowChatStartCommand::execute(const mvc::Notification&) {
    const auto partner = this->partner();
    if (!partner) return;
    sendNotification(AppConst::CONTROLLER_SHOW_CHAT_START,
                     {{QStringLiteral("nickname"), partner->nickname}});
}
