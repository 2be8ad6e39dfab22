#pragma once

#include "platform/ui/ImageSource.h"

// The embedded pictures of each role, by file name without extension: assets/pub/imgs/ and
// assets/aud/imgs/, listed in assets/pub_imgs.qrc and assets/aud_imgs.qrc (add a picture there).
// A viewer's widget may show a publisher picture.
struct RoomImages {
    static ui::ImageSource pub(const QString& name);
    static ui::ImageSource aud(const QString& name);
};
