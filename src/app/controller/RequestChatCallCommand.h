#pragma once

#include "app/controller/AppCommand.h"

// Invites the user of answer_client_hash.
class RequestChatCallCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
