/*
 * Binds the shared camera list mediator to this screen's list type, adding only a name and a
 * constructor.
 */
#pragma once

#include "room/view/mediator/RoomCameraListMediator.h"

class Pub_CameraList;

class Pub_CameraListMediator : public room::RoomCameraListMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_CameraListMediator");

    explicit Pub_CameraListMediator(Pub_CameraList* list);
};
