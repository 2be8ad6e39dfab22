#pragma once

#include "app/controller/AppCommand.h"

// Plays the partner's stream.
class PlayStartCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
