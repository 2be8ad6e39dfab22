/*
 * Connects the performer's video to the room's notifications. Either mode broadcast or the
 * viewer's own move into a two-shot shows the view, and the request to end the chat clears it; the
 * handlers are inherited.
 */
#include "aud/view/mediator/Aud_MainVideoViewMediator.h"

#include "aud/constant/Aud_AppConst.h"

using C = Aud_AppConst;
using M = Aud_MainVideoViewMediator;

Aud_MainVideoViewMediator::Aud_MainVideoViewMediator(room::RoomVideoView* view)
    : RoomVideoViewMediator(NAME, view, QString()) {
    on(C::VIEW_SET_PEEP_MODE, &M::showView);
    on(C::VIEW_SET_TWO_SHOT_MODE, &M::showView);
    on(C::MODEL_GET_MY_MOVE_TWO_SHOT, &M::showView);
    on(C::CONTROLLER_ATTACH_STREAM_TO_MAIN_VIDEO, &M::attachStream);
    on(C::VIEW_CLICK_ROTATE_PARTNER_VIDEO, &M::quarterTurn);
    on(C::CONTROLLER_CHANGE_VIDEO_STATUS_MAIN, &M::takePartnerInfo);
    on(C::VIEW_REQUEST_END_CHAT, &M::clearAtEndOfChat);
}
