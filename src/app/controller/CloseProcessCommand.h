#pragma once

#include "app/controller/AppCommand.h"

// Before a room session: the call server's streams and connection and the devices are
// released, each apart from the others, and nothing is reported.
class CloseProcessCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
