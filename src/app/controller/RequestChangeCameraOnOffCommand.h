#pragma once

#include "app/controller/AppCommand.h"

// Asks the call server to turn the camera off when it was last on, else on; the
// answer carries it out.
class RequestChangeCameraOnOffCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
