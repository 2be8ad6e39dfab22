/*
 * Binds the viewer's end screen to its two exits, VIEW_EXIT and VIEW_EXIT_TO_TOP.
 */
#include "aud/view/mediator/Aud_EndViewMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_EndView.h"

Aud_EndViewMediator::Aud_EndViewMediator(Aud_EndView* view)
    : RoomEndViewMediator(NAME, view, Aud_AppConst::VIEW_EXIT, Aud_AppConst::VIEW_EXIT_TO_TOP) {}
