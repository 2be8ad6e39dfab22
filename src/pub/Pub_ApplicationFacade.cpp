#include "pub/Pub_ApplicationFacade.h"

Pub_ApplicationFacade::Pub_ApplicationFacade() : RoomApplicationFacade(NAME) {}

Pub_ApplicationFacade* Pub_ApplicationFacade::getInstance() {
    return Facade::getInstance<Pub_ApplicationFacade>(NAME);
}

void Pub_ApplicationFacade::initializeFacade() {}
