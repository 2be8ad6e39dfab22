#pragma once

#include "mvc/Command.h"

// Asks the server for the viewer's point prices in the performer's room.
class Aud_RequestPointInfoCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
