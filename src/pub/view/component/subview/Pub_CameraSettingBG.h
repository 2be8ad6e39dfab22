/*
 * Gives the shared balloon background the performer's picture and an object name.
 */
#pragma once

#include "room/view/BalloonBackground.h"
#include "room/view/RoomImages.h"

// The background of the performer's camera balloon.
class Pub_CameraSettingBG : public room::BalloonBackground {
    Q_OBJECT
public:
    static inline const QString BG_IMG = QStringLiteral("cam_setting_bg");

    explicit Pub_CameraSettingBG(QWidget* parent = nullptr) : BalloonBackground(parent) {
        setObjectName(QStringLiteral("Pub_CameraSettingBG"));
        // The picture is looked up among the pub role's images by the name in BG_IMG.
        setSource(RoomImages::pub(BG_IMG));
    }
};
