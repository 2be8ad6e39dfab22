#include "room/view/RoomImages.h"


// The resources live in a static library: nothing would pull them in without this.
static void loadPictures() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(pub_imgs);
        Q_INIT_RESOURCE(aud_imgs);
        return true;
    }();
    (void)loaded;
}

ui::ImageSource RoomImages::pub(const QString& name) {
    loadPictures();
    return ui::ImageSource::embedded(QStringLiteral("pub"), name);
}

ui::ImageSource RoomImages::aud(const QString& name) {
    loadPictures();
    return ui::ImageSource::embedded(QStringLiteral("aud"), name);
}
