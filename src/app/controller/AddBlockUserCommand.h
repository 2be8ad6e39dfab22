#pragma once

#include "app/controller/AppCommand.h"

// Adds the body's client_hash to the block list.
class AddBlockUserCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
