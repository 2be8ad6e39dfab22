/*
 * Sends the own chat mode and state to the exit confirmation. A missing own record does not stop
 * it: the NONE values go out instead, so the question can still be asked.
 */
#include "pub/controller/Pub_ShowConfirmExitCommand.h"

#include "mvc/Facade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"

void Pub_ShowConfirmExitCommand::execute(const mvc::Notification&) {
    const auto clients = facade()->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME);
    const auto me = clients ? clients->getMyClient() : nullptr;
    sendNotification(
        Pub_AppConst::CONTROLLER_SHOW_CONFIRM_EXIT,
        {{QStringLiteral("chat_mode"), me ? me->chatMode : Pub_AppConst::CHAT_MODE_NONE},
         {QStringLiteral("stat"), me ? me->stat : Pub_AppConst::PUBLISHER_STAT_NONE}});
}
