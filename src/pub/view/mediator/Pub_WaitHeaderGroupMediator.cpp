/*
 * Passes only the name and the bar, with no notification lists.
 */
#include "pub/view/mediator/Pub_WaitHeaderGroupMediator.h"

#include "pub/view/component/Pub_WaitHeaderGroup.h"

Pub_WaitHeaderGroupMediator::Pub_WaitHeaderGroupMediator(Pub_WaitHeaderGroup* bar) : RoomBarMediator(NAME, bar) {}
