/*
 * Pairs the start-wait button with VIEW_CLICK_START_WAIT and leaves click handling to the base.
 */
#include "pub/view/mediator/Pub_StartWaitButtonMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_StartWaitButton.h"

using C = Pub_AppConst;

Pub_StartWaitButtonMediator::Pub_StartWaitButtonMediator(Pub_StartWaitButton* button)
    : RoomClickMediator(NAME, button, C::VIEW_CLICK_START_WAIT) {}
