#pragma once

#include "app/controller/AppCommand.h"

// Changes to the chosen camera, unless it is the one in use.
class RequestChangeCameraCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
