#pragma once

#include "room/view/RoomCameraList.h"

// The camera balloon's list of the phone's cameras and the camera-off row.
class Aud_CameraList : public room::RoomCameraList {
    Q_OBJECT
public:
    explicit Aud_CameraList(QWidget* parent = nullptr);
};
