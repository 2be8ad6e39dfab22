#pragma once

#include "mvc/Command.h"

// Asks for the key of the voice the server opened to the room.
class Aud_RequestVoicePlayKeyCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
