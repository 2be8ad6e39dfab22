#pragma once

#include "app/controller/AppCommand.h"

// Switches the microphone between its configured gain and silence.
class SetMicOnOffCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
