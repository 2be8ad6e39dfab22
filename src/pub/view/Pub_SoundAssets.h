#pragma once

#include "platform/media/Sound.h"

// The publisher's embedded sounds, drawn up by scripts/make_sounds.py and shipped as WAV under
// assets/pub/sounds/ (resource prefix ":/pub/sounds/").
class Pub_SoundAssets {
public:
    // The speaker check's test sound: 1 kHz for one second at -12 dBFS.
    static media::Sound soundCheck();
    // The chat-start chime: 660 Hz then 880 Hz, 150 ms each.
    static media::Sound chatStart();
    // The administrator's alert: 520 Hz for 300 ms.
    static media::Sound adminAlert();

private:
    static media::Sound embedded(const char* fileName);
};
