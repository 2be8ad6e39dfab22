/*
 * Announces VIEW_CLICK_EXIT when the close button is clicked; the leaving itself is not done here.
 */
#include "aud/view/mediator/Aud_CloseChatButtonMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_CloseChatButton.h"

using C = Aud_AppConst;

Aud_CloseChatButtonMediator::Aud_CloseChatButtonMediator(Aud_CloseChatButton* button)
    : RoomClickMediator(NAME, button, C::VIEW_CLICK_EXIT) {}
