/*
 * Configures the microphone, then attaches it to the published stream.
 */
#include "app/controller/PublishAudioCommand.h"

void PublishAudioCommand::execute(const mvc::Notification&) {
    if (const auto client = rtmp()) {
        // Attaching reaches only an existing publish stream, so publish() must come first.
        client->setMic();
        client->attachMic();
    }
}
