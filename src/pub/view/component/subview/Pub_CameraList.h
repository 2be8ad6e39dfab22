#pragma once

#include "room/view/RoomCameraList.h"

// The camera balloon's list of the phone's cameras.
class Pub_CameraList : public room::RoomCameraList {
    Q_OBJECT
public:
    explicit Pub_CameraList(QWidget* parent = nullptr);
};
