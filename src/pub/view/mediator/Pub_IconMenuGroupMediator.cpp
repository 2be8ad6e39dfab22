/*
 * Configures the shared bar mediator with one rule, showing the bar on VIEW_SET_PREPARE_MODE; no
 * hiding rule is given.
 */
#include "pub/view/mediator/Pub_IconMenuGroupMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_IconMenuGroup.h"

using C = Pub_AppConst;

Pub_IconMenuGroupMediator::Pub_IconMenuGroupMediator(Pub_IconMenuGroup* bar) : RoomBarMediator(NAME, bar, {.shownOn = {C::VIEW_SET_PREPARE_MODE}}) {}
