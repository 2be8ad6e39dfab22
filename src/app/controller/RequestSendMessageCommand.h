#pragma once

#include "app/controller/AppCommand.h"

// Sends a chat line to the partner.
class RequestSendMessageCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
