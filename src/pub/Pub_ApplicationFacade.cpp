#include "pub/Pub_ApplicationFacade.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/controller/Pub_StartUpCommand.h"
#include "pub/view/component/Pub_ChatView.h"
#include "pub/view/mediator/Pub_DialogNavigatorMediator.h"
#include "pub/view/mediator/Pub_ViewNavigatorMediator.h"

Pub_ApplicationFacade::Pub_ApplicationFacade() : RoomApplicationFacade(NAME) {}

Pub_ApplicationFacade* Pub_ApplicationFacade::getInstance() {
    return Facade::getInstance<Pub_ApplicationFacade>(NAME);
}

// One line per notification the publisher's controller serves.
void Pub_ApplicationFacade::initializeFacade() {
    using C = Pub_AppConst;
    MVC_REGISTER_COMMAND(C::START_UP, Pub_StartUpCommand);
}
