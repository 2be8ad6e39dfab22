/*
 * Binds a plain pointer area, not a button class of its own, to VIEW_CLICK_REFRESH_MY_VIDEO
 * through the shared click mediator.
 */
#pragma once

#include "pub/constant/Pub_AppConst.h"
#include "room/view/mediator/RoomClickMediator.h"

class Pub_RefreshMyVideoMediator : public room::RoomClickMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_RefreshMyVideoMediator");

    explicit Pub_RefreshMyVideoMediator(ui::PointerArea* button)
        : RoomClickMediator(NAME, button, Pub_AppConst::VIEW_CLICK_REFRESH_MY_VIDEO) {}
};
