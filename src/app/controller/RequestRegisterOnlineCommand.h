#pragma once

#include "app/controller/AppCommand.h"

// Announces a registered user online with the account's identity.
class RequestRegisterOnlineCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
