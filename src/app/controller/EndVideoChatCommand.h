#pragma once

#include "app/controller/AppCommand.h"

// Ends the video chat: microphone muted, streams stopped, devices off them, keys and
// partner forgotten.
class EndVideoChatCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
