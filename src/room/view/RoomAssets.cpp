#include "room/view/RoomAssets.h"

#include <QtGlobal>

// At global scope: the resource's registration function is declared where this is called.
static void registerChatWidgetPictures() {
    Q_INIT_RESOURCE(chat_widgets);
}

namespace room {

void RoomAssets::load() {
    static const bool loaded = (registerChatWidgetPictures(), true);
    Q_UNUSED(loaded);
}

}  // namespace room
