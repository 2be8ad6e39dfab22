/*
 * Answers with the request's own body plus the own nickname and earned points, so whatever else
 * the asker put in comes back untouched. Without a member list or an own record, no answer goes
 * out.
 */
#include "pub/controller/Pub_GetPublisherInfoCommand.h"

#include "mvc/Facade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"

void Pub_GetPublisherInfoCommand::execute(const mvc::Notification& notification) {
    const auto clients = facade()->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME);
    const auto me = clients ? clients->getMyClient() : nullptr;
    if (!me) return;
    QVariantMap answer = notification.getBody();
    answer.insert(QStringLiteral("nickname"), me->nickname);
    // Unset (not a number) until the first performer-point push.
    answer.insert(QStringLiteral("earn_point"), me->earnPoint);
    sendNotification(Pub_AppConst::CONTROLLER_SUCCESS_GET_PUBLISHER_INFO, answer);
}
