#pragma once

#include "app/controller/AppCommand.h"

// Fetches the connect info; the HTTP proxy answers.
class GetConnectInfoCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
