/*
 * Configures the shared label mediator to show the nickname entry of
 * CONTROLLER_SUCCESS_GET_PUBLISHER_INFO, with VIEW_GET_PUBLISHER_INFO as the request.
 */
#include "pub/view/mediator/Pub_HandleNameViewMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_HandleNameView.h"

using C = Pub_AppConst;

Pub_HandleNameViewMediator::Pub_HandleNameViewMediator(Pub_HandleNameView* view)
    : LabelFeedMediator(NAME, view,
                        {{C::CONTROLLER_SUCCESS_GET_PUBLISHER_INFO, QStringLiteral("nickname")}}, C::VIEW_GET_PUBLISHER_INFO) {}
