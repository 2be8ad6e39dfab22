/*
 * Builds the present request from the notification's point value and the hashes of the two people
 * involved, both taken from the client list.
 */
#include "aud/controller/Aud_RequestSendPresentCommand.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "mvc/Facade.h"

void Aud_RequestSendPresentCommand::execute(const mvc::Notification& notification) {
    const auto clients = facade()->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME);
    if (!clients) return;
    const auto performer =
        clients->getClient(QStringLiteral("memberType"), Aud_AppConst::MEMBER_TYPE_PUBLISHER);
    const auto me = clients->getMyClient();
    const auto rtmp = facade()->retrieveProxy<Aud_RtmpProxy>(Aud_RtmpProxy::NAME);
    // Both records are needed for their hashes. If either one or the rtmp proxy is absent, the
    // present is dropped here and no failure notification is sent.
    if (!performer || !me || !rtmp) return;
    // The popup puts the present's name in point; the server reads it as it is.
    rtmp->requestSendPresent(
        {{QStringLiteral("point"), notification.value(QStringLiteral("point"))},
         {QStringLiteral("audience_room_user_hash"), me->roomUserHash},
         {QStringLiteral("publisher_room_user_hash"), performer->roomUserHash}});
}
