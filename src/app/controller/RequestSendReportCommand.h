#pragma once

#include "app/controller/AppCommand.h"

// Sends a report as the screen wrote it.
class RequestSendReportCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
