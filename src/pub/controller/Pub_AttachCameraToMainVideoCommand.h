#pragma once

#include "mvc/Command.h"

// Hands the current camera to the main video.
class Pub_AttachCameraToMainVideoCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
