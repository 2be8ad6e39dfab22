#include "aud/controller/Aud_RequestPointInfoCommand.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "mvc/Facade.h"

void Aud_RequestPointInfoCommand::execute(const mvc::Notification&) {
    const auto clients = facade()->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME);
    const auto performer = clients ? clients->getClient(QStringLiteral("memberType"),
                                                        Aud_AppConst::MEMBER_TYPE_PUBLISHER)
                                   : nullptr;
    const auto rtmp = facade()->retrieveProxy<Aud_RtmpProxy>(Aud_RtmpProxy::NAME);
    if (!performer || !rtmp) return;
    // The performer's hash as it stands; before its add-client record it has none, and
    // Aud_PointInfoRetryMediator asks again once the record arrives.
    rtmp->requestPointInfo({{QStringLiteral("room_user_hash"), performer->roomUserHash}});
}
