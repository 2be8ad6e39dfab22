/*
 * Copies the request body, adds the partner's nickname and sends it back as the answer; with no
 * partner, nothing is sent.
 */
#include "pub/controller/Pub_GetAudienceInfoCommand.h"

#include "pub/model/Pub_ClientsProxy.h"

void Pub_GetAudienceInfoCommand::execute(const mvc::Notification& notification) {
    const auto partner = this->partner();
    if (!partner) return;
    QVariantMap answer = notification.getBody();
    answer.insert(QStringLiteral("nickname"), partner->nickname);
    sendNotification(AppConst::CONTROLLER_SUCCESS_GET_AUDIENCE_INFO, answer);
}
