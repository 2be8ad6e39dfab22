/*
 * Restores the microphone before taking the call-server client out of its background state; a
 * proxy that is not registered is skipped.
 */
#include "app/controller/ActiveCommand.h"

void ActiveCommand::execute(const mvc::Notification&) {
    if (const auto d = devices()) d->restoreWhileOn();
    if (const auto client = rtmp()) client->setInBackground(false);
}
