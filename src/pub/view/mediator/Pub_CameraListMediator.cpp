/*
 * Hands the list to the shared mediator with its flag off.
 */
#include "pub/view/mediator/Pub_CameraListMediator.h"

#include "pub/view/component/subview/Pub_CameraList.h"

Pub_CameraListMediator::Pub_CameraListMediator(Pub_CameraList* list)
    : RoomCameraListMediator(NAME, list, false) {}
