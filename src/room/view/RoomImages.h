#pragma once

#include "platform/ui/ImageSource.h"

// The embedded pictures of each role, by file name without extension (assets/pub/imgs/,
// assets/aud/imgs/). A viewer's widget may show a publisher picture.
struct RoomImages {
    static ui::ImageSource pub(const QString& name) { return ui::ImageSource::embedded(QStringLiteral("pub"), name); }
    static ui::ImageSource aud(const QString& name) { return ui::ImageSource::embedded(QStringLiteral("aud"), name); }
};
