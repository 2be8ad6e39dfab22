#pragma once

#include "app/controller/AppCommand.h"

// Back in the foreground: a microphone last switched on gets its gain back.
class ActiveCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
