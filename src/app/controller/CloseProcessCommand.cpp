/*
 * Releases the call-server client before the devices, each looked up within its own step and
 * skipped when not registered.
 */
#include "app/controller/CloseProcessCommand.h"

#include "app/util/ReleaseStep.h"

void CloseProcessCommand::execute(const mvc::Notification&) {
    ReleaseStep::run([this] {
        if (const auto client = rtmp()) client->dealloc();
    });
    ReleaseStep::run([this] {
        if (const auto d = devices()) d->dealloc();
    });
}
