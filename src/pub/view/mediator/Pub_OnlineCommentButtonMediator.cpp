/*
 * Binds the online comment button to the shared click mediator, with VIEW_CLICK_ONLINE_COMMENT as
 * its notification.
 */
#include "pub/view/mediator/Pub_OnlineCommentButtonMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_OnlineCommentButton.h"

using C = Pub_AppConst;

Pub_OnlineCommentButtonMediator::Pub_OnlineCommentButtonMediator(Pub_OnlineCommentButton* button)
    : RoomClickMediator(NAME, button, C::VIEW_CLICK_ONLINE_COMMENT) {}
