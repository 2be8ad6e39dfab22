/*
 * Hides the profile button on its own click and shows it again when the dialog closes or the
 * navigator refuses to open it.
 */
#include "aud/view/mediator/Aud_ProfileButtonMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_ProfileButton.h"

using C = Aud_AppConst;

Aud_ProfileButtonMediator::Aud_ProfileButtonMediator(Aud_ProfileButton* button)
    : RoomButtonMediator(NAME, button, C::VIEW_CLICK_PROFILE,
                         {.hiddenOn = {C::VIEW_CLICK_PROFILE},
                          .shownOn = {C::VIEW_CLICK_CLOSE_PROFILE, C::VIEW_IGNORE_SHOW_PROFILE}}) {}
