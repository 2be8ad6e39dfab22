#pragma once

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/component/subview/Pub_ImageButton.h"
#include "pub/view/mediator/Pub_CameraSettingButtonMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/WidgetMediators.h"

// The icon bar's camera button: every tap asks for the camera balloon above it (or closes it).
class Pub_CameraSettingButton : public Pub_ImageButton {
    Q_OBJECT
public:
    explicit Pub_CameraSettingButton(QWidget* parent = nullptr) : Pub_ImageButton(parent) {
        setObjectName(QStringLiteral("Pub_CameraSettingButton"));
        setSource(RoomImages::pub(QStringLiteral("btn_cam_setting")));
        room::WidgetMediators::attach<Pub_CameraSettingButtonMediator>(this, Pub_ApplicationFacade::getInstance());
    }
};
