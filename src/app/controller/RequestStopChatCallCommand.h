#pragma once

#include "app/controller/AppCommand.h"

// Cancels the invitation of the user of answer_client_hash.
class RequestStopChatCallCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
