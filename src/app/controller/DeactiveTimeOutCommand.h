#pragma once

#include "app/controller/AppCommand.h"

// A minute in the background: the connection, the call state and the signed-in account
// are given up, and the screens and popups go.
class DeactiveTimeOutCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
