#include "app/controller/ActiveCommand.h"

void ActiveCommand::execute(const mvc::Notification&) {
    if (const auto d = devices()) d->restoreWhileOn();
}
