/*
 * Pairs VIEW_SHOW_END_VIEW with a factory, so an Aud_EndView is built only when the base calls it.
 */
#include "aud/view/mediator/Aud_ViewNavigatorMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_EndView.h"

Aud_ViewNavigatorMediator::Aud_ViewNavigatorMediator(ui::ViewNavigator* navigator)
    : RoomViewNavigatorMediator(NAME, navigator, Aud_AppConst::VIEW_SHOW_END_VIEW,
                                [] { return new Aud_EndView(); }) {}
