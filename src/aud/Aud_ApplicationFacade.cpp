#include "aud/Aud_ApplicationFacade.h"

Aud_ApplicationFacade::Aud_ApplicationFacade() : RoomApplicationFacade(NAME) {}

Aud_ApplicationFacade* Aud_ApplicationFacade::getInstance() {
    return Facade::getInstance<Aud_ApplicationFacade>(NAME);
}

void Aud_ApplicationFacade::initializeFacade() {}
