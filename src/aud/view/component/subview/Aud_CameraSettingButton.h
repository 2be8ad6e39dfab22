#pragma once

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/component/subview/Aud_ImageButton.h"
#include "aud/view/mediator/Aud_CameraSettingButtonMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/WidgetMediators.h"

// The icon bar's camera button: every tap asks for the camera balloon above it (or closes it).
class Aud_CameraSettingButton : public Aud_ImageButton {
    Q_OBJECT
public:
    explicit Aud_CameraSettingButton(QWidget* parent = nullptr) : Aud_ImageButton(parent) {
        setObjectName(QStringLiteral("Aud_CameraSettingButton"));
        setSource(RoomImages::aud(QStringLiteral("btn_cam_setting")));
        room::WidgetMediators::attach<Aud_CameraSettingButtonMediator>(this, Aud_ApplicationFacade::getInstance());
    }
};
