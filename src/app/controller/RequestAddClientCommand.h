#pragma once

#include "app/controller/AppCommand.h"

// Announces a new user: the registration form's record with this build's device type.
class RequestAddClientCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
