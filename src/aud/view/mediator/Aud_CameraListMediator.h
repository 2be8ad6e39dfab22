/*
 * Gives the shared camera list mediator the aud role's name and list type.
 */
#pragma once

#include "room/view/mediator/RoomCameraListMediator.h"

class Aud_CameraList;

class Aud_CameraListMediator : public room::RoomCameraListMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_CameraListMediator");

    explicit Aud_CameraListMediator(Aud_CameraList* list);
};
