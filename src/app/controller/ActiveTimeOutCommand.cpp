/*
 * Takes the same two steps as ActiveCommand and then reports, even when neither proxy was there to
 * act on.
 */
#include "app/controller/ActiveTimeOutCommand.h"

void ActiveTimeOutCommand::execute(const mvc::Notification&) {
    if (const auto d = devices()) d->restoreWhileOn();
    if (const auto client = rtmp()) client->setInBackground(false);
    sendNotification(AppConst::CONTROLLER_SUCCESS_ACTIVE_TIME_OUT_PROCCESS);
}
