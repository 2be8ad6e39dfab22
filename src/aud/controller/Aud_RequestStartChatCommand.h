#pragma once

#include "mvc/Command.h"

// Asks the server to start the viewer's chat in the own chat mode.
class Aud_RequestStartChatCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
