/*
 * Hands the close button and the VIEW_CLICK_EXIT notification name to the shared click mediator,
 * which supplies the behaviour.
 */
#include "pub/view/mediator/Pub_CloseChatButtonMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_CloseChatButton.h"

using C = Pub_AppConst;

Pub_CloseChatButtonMediator::Pub_CloseChatButtonMediator(Pub_CloseChatButton* button)
    : RoomClickMediator(NAME, button, C::VIEW_CLICK_EXIT) {}
