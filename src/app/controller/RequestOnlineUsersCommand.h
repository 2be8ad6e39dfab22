#pragma once

#include "app/controller/AppCommand.h"

// Asks for the users online.
class RequestOnlineUsersCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
