#pragma once

#include "mvc/Command.h"

// Closes the voice of another viewer.
class Aud_StopPlayVoiceCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
