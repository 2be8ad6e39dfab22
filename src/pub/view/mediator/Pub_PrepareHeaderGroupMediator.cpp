/*
 * Configures a room bar with one notification that shows it and another that makes it leave.
 */
#include "pub/view/mediator/Pub_PrepareHeaderGroupMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_PrepareHeaderGroup.h"

using C = Pub_AppConst;

Pub_PrepareHeaderGroupMediator::Pub_PrepareHeaderGroupMediator(Pub_PrepareHeaderGroup* bar) : RoomBarMediator(NAME, bar, {.shownOn = {C::VIEW_SET_PREPARE_MODE}, .leavesOn = {C::MODEL_GET_START_WAIT}}) {}
