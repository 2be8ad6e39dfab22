#pragma once

#include "mvc/Command.h"

// Asks the server to start the performer's wait.
class Pub_RequestStartWaitCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
