#include "pub/controller/Pub_GetAudienceInfoCommand.h"

#include "mvc/Facade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"

void Pub_GetAudienceInfoCommand::execute(const mvc::Notification& notification) {
    const auto clients = facade()->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME);
    if (!clients) return;
    const auto audience =
        clients->getClient(QStringLiteral("memberType"), Pub_AppConst::MEMBER_TYPE_AUDIENCE);
    if (!audience) return;
    QVariantMap answer = notification.getBody();
    answer.insert(QStringLiteral("nickname"), audience->nickname);
    sendNotification(Pub_AppConst::CONTROLLER_SUCCESS_GET_AUDIENCE_INFO, answer);
}
