/*
 * The counterpart of ActiveCommand: mutes the microphone, then puts the client in its background
 * state.
 */
#include "app/controller/DeactivateCommand.h"

void DeactivateCommand::execute(const mvc::Notification&) {
    if (const auto d = devices()) d->muteWhileOn();
    if (const auto client = rtmp()) client->setInBackground(true);
}
