#pragma once

#include "app/controller/AppCommand.h"

// The return after the background time-out: the microphone as it was left, then the
// registration screen.
class ActiveTimeOutCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
