#pragma once

#include "app/controller/AppCommand.h"

// Asks the call server for a rotation of the own camera; the answer applies it.
class RequestChangeCameraRotationCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
