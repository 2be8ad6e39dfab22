#include "pub/controller/Pub_PlaySoundCommand.h"

#include "platform/media/Sound.h"

void Pub_PlaySoundCommand::execute(const mvc::Notification& notification) {
    const QVariant sound = notification.value(QStringLiteral("sound"));
    if (!sound.canConvert<media::Sound>()) return;
    // A source the platform cannot play gives no channel and nothing happens.
    sound.value<media::Sound>().play();
}
