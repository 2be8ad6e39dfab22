/*
 * Sends the own quality tier to the server, addressed to the partner by room_user_hash; if
 * partner, own record or connection is missing, nothing is sent.
 */
#include "pub/controller/Pub_RequestAnswerChangeImageQualityCommand.h"

void Pub_RequestAnswerChangeImageQualityCommand::execute(const mvc::Notification&) {
    const auto partner = this->partner();
    const auto me = myClient();
    const auto rtmp = this->rtmp();
    if (!partner || !me || !rtmp) return;
    rtmp->requestAnswerChangeImageQuality(
        {{QStringLiteral("room_user_hash"), partner->roomUserHash},
         {QStringLiteral("quality"), me->qualitySetting}});
}
