#pragma once

#include "app/controller/AppCommand.h"

// Sets the capture mode that goes with an accepted rotation.
class AdjustCameraSizeCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
