/*
 * Shows the bar on either mode notification, two-shot or peep, and names none that would hide it.
 */
#include "aud/view/mediator/Aud_TwoShotHeaderGroupMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_TwoShotHeaderGroup.h"

using C = Aud_AppConst;

Aud_TwoShotHeaderGroupMediator::Aud_TwoShotHeaderGroupMediator(Aud_TwoShotHeaderGroup* bar) : RoomBarMediator(NAME, bar, {.shownOn = {C::VIEW_SET_TWO_SHOT_MODE, C::VIEW_SET_PEEP_MODE}}) {}
