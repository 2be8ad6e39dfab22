#pragma once

#include "app/controller/AppCommand.h"

// Answers with the list of camera names.
class GetCameraInfoCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
