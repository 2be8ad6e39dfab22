#pragma once

#include "app/controller/AppCommand.h"

// Sets the microphone up from the connect info and puts it on the published stream.
class PublishAudioCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
