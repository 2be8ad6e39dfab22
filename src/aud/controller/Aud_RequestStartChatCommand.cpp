/*
 * Reads the chat mode from the viewer's own client record and sends it as the start request.
 */
#include "aud/controller/Aud_RequestStartChatCommand.h"

#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "mvc/Facade.h"

void Aud_RequestStartChatCommand::execute(const mvc::Notification&) {
    const auto rtmp = facade()->retrieveProxy<Aud_RtmpProxy>(Aud_RtmpProxy::NAME);
    const auto clients = facade()->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME);
    const auto me = clients ? clients->getMyClient() : nullptr;
    // A missing clients proxy also leaves me null, so this one test covers both cases.
    if (!rtmp || !me) return;
    rtmp->requestStartChat({{QStringLiteral("chat_mode"), me->chatMode}});
}
