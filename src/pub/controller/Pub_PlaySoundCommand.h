#pragma once

#include "mvc/Command.h"

// Plays the sound-check's test sound once at the app's overall volume; the backend ends and
// releases the playback when the sound is over.
class Pub_PlaySoundCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
