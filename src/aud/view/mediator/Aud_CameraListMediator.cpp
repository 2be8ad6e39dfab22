/*
 * Passes the mediator's name and the list to the shared mediator.
 */
#include "aud/view/mediator/Aud_CameraListMediator.h"

#include "aud/view/component/subview/Aud_CameraList.h"

Aud_CameraListMediator::Aud_CameraListMediator(Aud_CameraList* list)
    : RoomCameraListMediator(NAME, list, true) {}
