/*
 * Declares the command that sends the offline request through the RTMP proxy.
 */
#pragma once

#include "app/controller/AppCommand.h"

// Goes offline.
class RequestOfflineCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
