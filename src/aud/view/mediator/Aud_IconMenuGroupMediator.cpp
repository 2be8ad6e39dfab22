/*
 * Shows the icon bar on either mode broadcast, which the sequencer sends after reading the chat
 * info.
 */
#include "aud/view/mediator/Aud_IconMenuGroupMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_IconMenuGroup.h"

using C = Aud_AppConst;

Aud_IconMenuGroupMediator::Aud_IconMenuGroupMediator(Aud_IconMenuGroup* bar) : RoomBarMediator(NAME, bar, {.shownOn = {C::VIEW_SET_TWO_SHOT_MODE, C::VIEW_SET_PEEP_MODE}}) {}
