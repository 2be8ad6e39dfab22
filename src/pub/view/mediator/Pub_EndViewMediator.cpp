/*
 * Passes VIEW_EXIT to the shared end-view mediator twice, so both notification arguments name the
 * same exit.
 */
#include "pub/view/mediator/Pub_EndViewMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_EndView.h"

Pub_EndViewMediator::Pub_EndViewMediator(Pub_EndView* view)
    : RoomEndViewMediator(NAME, view, Pub_AppConst::VIEW_EXIT, Pub_AppConst::VIEW_EXIT) {}
