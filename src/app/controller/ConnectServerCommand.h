#pragma once

#include "app/controller/AppCommand.h"

// Connects to the connect info's call server, or answers at once when connected.
class ConnectServerCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
