/*
 * Supplies the end-view notification and a factory that makes a new Pub_EndView at each call.
 */
#include "pub/view/mediator/Pub_ViewNavigatorMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_EndView.h"

Pub_ViewNavigatorMediator::Pub_ViewNavigatorMediator(ui::ViewNavigator* navigator)
    : RoomViewNavigatorMediator(NAME, navigator, Pub_AppConst::VIEW_SHOW_END_VIEW,
                                [] { return new Pub_EndView(); }) {}
