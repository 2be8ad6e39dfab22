/*
 * Sends VIEW_CLICK_ROTATE_MY_VIDEO for a click on the given pointer area; Aud_SubVideoViewMediator
 * answers it with a quarter turn.
 */
#pragma once

#include "aud/constant/Aud_AppConst.h"
#include "room/view/mediator/RoomClickMediator.h"

class Aud_RotateMyVideoButtonMediator : public room::RoomClickMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_RotateMyVideoButtonMediator");

    explicit Aud_RotateMyVideoButtonMediator(ui::PointerArea* button)
        : RoomClickMediator(NAME, button, Aud_AppConst::VIEW_CLICK_ROTATE_MY_VIDEO) {}
};
