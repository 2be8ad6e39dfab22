/*
 * Makes each publisher sound from a WAV file in the Qt resource pub_sounds. The named sounds all
 * go through embedded(), which registers the resource before it builds the qrc URL.
 */
#include "pub/view/Pub_SoundAssets.h"

#include <QUrl>

// Resources compiled into a static library are registered explicitly.
static void initSoundResources() {
    Q_INIT_RESOURCE(pub_sounds);
}

media::Sound Pub_SoundAssets::soundCheck() {
    return embedded("sound_check.wav");
}

media::Sound Pub_SoundAssets::chatStart() {
    return embedded("chat_start.wav");
}

media::Sound Pub_SoundAssets::adminAlert() {
    return embedded("admin_alert.wav");
}

media::Sound Pub_SoundAssets::embedded(const char* fileName) {
    // The static's initialiser runs once, on the first call.
    static const bool registered = (initSoundResources(), true);
    Q_UNUSED(registered);
    return media::Sound(QUrl(QStringLiteral("qrc:/pub/sounds/") + QLatin1String(fileName)));
}
