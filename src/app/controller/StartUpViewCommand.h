#pragma once

#include "mvc/Command.h"

// Registers the view side (the screen stack, then the popup orchestrator; both kept after the
// first boot, since a second mediator under a taken name is not added) and asks for the
// registration screen.
class StartUpViewCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
