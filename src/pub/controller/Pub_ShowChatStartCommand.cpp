#include "pub/controller/Pub_ShowChatStartCommand.h"

#include "mvc/Facade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"

void Pub_ShowChatStartCommand::execute(const mvc::Notification&) {
    const auto clients = facade()->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME);
    const auto partner = clients ? clients->getClient(QStringLiteral("memberType"),
                                                      Pub_AppConst::MEMBER_TYPE_AUDIENCE)
                                 : nullptr;
    if (!partner) return;
    sendNotification(Pub_AppConst::CONTROLLER_SHOW_CHAT_START,
                     {{QStringLiteral("nickname"), partner->nickname}});
}
