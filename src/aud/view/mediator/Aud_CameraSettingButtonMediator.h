#pragma once

#include "aud/constant/Aud_AppConst.h"
#include "room/view/mediator/RoomClickMediator.h"

class Aud_CameraSettingButtonMediator : public room::RoomClickMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_CameraSettingButtonMediator");

    explicit Aud_CameraSettingButtonMediator(ui::PointerArea* button)
        : RoomClickMediator(NAME, button, Aud_AppConst::VIEW_CLICK_CAMERA_SETTING, RoomClickMediator::targetBody) {}
};
