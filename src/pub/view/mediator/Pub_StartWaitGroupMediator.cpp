/*
 * Configures a room bar that preparation mode shows; the start of waiting is listed under
 * outOfLayoutOn, not leavesOn as for the preparation header.
 */
#include "pub/view/mediator/Pub_StartWaitGroupMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_StartWaitGroup.h"

using C = Pub_AppConst;

Pub_StartWaitGroupMediator::Pub_StartWaitGroupMediator(Pub_StartWaitGroup* bar)
    : RoomBarMediator(NAME, bar,
                      {.shownOn = {C::VIEW_SET_PREPARE_MODE},
                       .outOfLayoutOn = {C::MODEL_GET_START_WAIT}}) {}
