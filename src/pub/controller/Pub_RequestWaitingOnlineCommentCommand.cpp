/*
 * Sends the fixed waiting text through the same request and in the same colour as a typed online
 * comment.
 */
#include "pub/controller/Pub_RequestWaitingOnlineCommentCommand.h"

#include "mvc/Facade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/constant/Pub_MsgConst.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_RtmpProxy.h"

void Pub_RequestWaitingOnlineCommentCommand::execute(const mvc::Notification&) {
    const auto clients = facade()->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME);
    const auto me = clients ? clients->getMyClient() : nullptr;
    const auto rtmp = facade()->retrieveProxy<Pub_RtmpProxy>(Pub_RtmpProxy::NAME);
    // The null tests must come first, since meetFlg is read through me. Any value other than
    // PUBLISHER_MEET_OFF lets the comment go out.
    if (!me || !rtmp || me->meetFlg == Pub_AppConst::PUBLISHER_MEET_OFF) return;
    // Our own fixed text: it needs neither the character filter nor the NG-word mask.
    rtmp->requestOnlineComment(
        {{QStringLiteral("comment"), Pub_MsgConst::WAITING},
         {QStringLiteral("font_color"), Pub_AppConst::COLOR_ONLINE_COMMENT_DEFAULT}});
}
