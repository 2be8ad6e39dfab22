/*
 * Gives up connection and call state, then devices, then account, skipping a proxy that is not
 * registered, and reports in every case.
 */
#include "app/controller/DeactiveTimeOutCommand.h"

void DeactiveTimeOutCommand::execute(const mvc::Notification&) {
    if (const auto client = rtmp()) {
        if (client->connected()) client->close();
        client->clearCallState();
    }
    if (const auto d = devices()) {
        d->switchOffWhileOn();
        d->vo.camLastStatusOn = false;
    }
    if (const auto me = account()) {
        // Only memory is blanked, so CheckLocalClientInfoCommand finds no name here and falls back
        // on the stored account.
        me->vo.handleName = QStringLiteral("");
        me->vo.clientHash = QStringLiteral("");
        me->vo.comment = QStringLiteral("");
    }
    sendNotification(AppConst::CONTROLLER_SUCCESS_DEACTIVE_TIME_OUT_PROCCESS);
}
