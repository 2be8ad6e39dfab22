#pragma once

#include "app/controller/AppCommand.h"

// Asks the call server to end the video chat.
class RequestEndChatCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
