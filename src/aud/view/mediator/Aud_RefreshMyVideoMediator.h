/*
 * Sends a click on the given pointer area out as VIEW_CLICK_REFRESH_MY_VIDEO, leaving the click
 * handling itself to RoomClickMediator.
 */
#pragma once

#include "aud/constant/Aud_AppConst.h"
#include "room/view/mediator/RoomClickMediator.h"

class Aud_RefreshMyVideoMediator : public room::RoomClickMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_RefreshMyVideoMediator");

    explicit Aud_RefreshMyVideoMediator(ui::PointerArea* button)
        : RoomClickMediator(NAME, button, Aud_AppConst::VIEW_CLICK_REFRESH_MY_VIDEO) {}
};
