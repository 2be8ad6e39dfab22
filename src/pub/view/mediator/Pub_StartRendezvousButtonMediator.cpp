/*
 * Hands the shared click mediator the rendezvous button together with VIEW_CLICK_START_RENDEZVOUS,
 * the notification for its clicks.
 */
#include "pub/view/mediator/Pub_StartRendezvousButtonMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_StartRendezvousButton.h"

using C = Pub_AppConst;

Pub_StartRendezvousButtonMediator::Pub_StartRendezvousButtonMediator(Pub_StartRendezvousButton* button)
    : RoomClickMediator(NAME, button, C::VIEW_CLICK_START_RENDEZVOUS) {}
