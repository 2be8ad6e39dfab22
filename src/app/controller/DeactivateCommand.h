#pragma once

#include "app/controller/AppCommand.h"

// Going to the background: a microphone last switched on is silenced, its flag kept.
class DeactivateCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
