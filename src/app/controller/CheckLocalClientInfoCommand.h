#pragma once

#include "app/controller/AppCommand.h"

// Decides which account the registration form offers and whether the user counts as
// registered: the account in memory, else the stored one; no-data failure when neither has a
// handle name.
class CheckLocalClientInfoCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
