/*
 * Hands a non-empty sound address to the installed backend; an empty one gives null.
 */
#include "platform/media/Sound.h"

#include "platform/media/MediaBackend.h"

namespace media {

SoundChannel* Sound::play(double volume, int loops) const {
    if (isNull()) return nullptr;
    return MediaBackend::instance().playSound(source_, volume, loops);
}

}  // namespace media
