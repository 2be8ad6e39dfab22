#pragma once

#include "app/controller/AppCommand.h"

// Closes the call server's connection when it is up.
class DisconnectServerCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
