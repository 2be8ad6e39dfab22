/*
 * Gives the profile button its click notification, which is also what hides it; closing the
 * profile or VIEW_IGNORE_SHOW_PROFILE brings it back.
 */
#include "pub/view/mediator/Pub_ProfileButtonMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_ProfileButton.h"

using C = Pub_AppConst;

Pub_ProfileButtonMediator::Pub_ProfileButtonMediator(Pub_ProfileButton* button)
    : RoomButtonMediator(NAME, button, C::VIEW_CLICK_PROFILE,
                         {.hiddenOn = {C::VIEW_CLICK_PROFILE},
                          .shownOn = {C::VIEW_CLICK_CLOSE_PROFILE, C::VIEW_IGNORE_SHOW_PROFILE}}) {}
