/*
 * Gives the room bar no notification lists, unlike the preparation header.
 */
#include "pub/view/mediator/Pub_TwoShotHeaderGroupMediator.h"

#include "pub/view/component/Pub_TwoShotHeaderGroup.h"

Pub_TwoShotHeaderGroupMediator::Pub_TwoShotHeaderGroupMediator(Pub_TwoShotHeaderGroup* bar) : RoomBarMediator(NAME, bar) {}
