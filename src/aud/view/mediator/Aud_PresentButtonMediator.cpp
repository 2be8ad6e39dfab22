/*
 * Announces VIEW_CLICK_PRESENT on a click, the notification that opens the navigator's present
 * dialog.
 */
#include "aud/view/mediator/Aud_PresentButtonMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_PresentButton.h"

using C = Aud_AppConst;

Aud_PresentButtonMediator::Aud_PresentButtonMediator(Aud_PresentButton* button)
    : RoomClickMediator(NAME, button, C::VIEW_CLICK_PRESENT) {}
