/*
 * Turns a click on the button into the camera setting notification, with the base class's
 * targetBody supplying the function for its body.
 */
#pragma once

#include "pub/constant/Pub_AppConst.h"
#include "room/view/mediator/RoomClickMediator.h"

class Pub_CameraSettingButtonMediator : public room::RoomClickMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_CameraSettingButtonMediator");

    explicit Pub_CameraSettingButtonMediator(ui::PointerArea* button)
        : RoomClickMediator(NAME, button, Pub_AppConst::VIEW_CLICK_CAMERA_SETTING, RoomClickMediator::targetBody) {}
};
