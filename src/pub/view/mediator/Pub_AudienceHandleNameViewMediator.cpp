/*
 * Supplies the shared label mediator with its wiring: the notification to listen for, the field to
 * take from it and the request to send.
 */
#include "pub/view/mediator/Pub_AudienceHandleNameViewMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_AudienceHandleNameView.h"

using C = Pub_AppConst;

Pub_AudienceHandleNameViewMediator::Pub_AudienceHandleNameViewMediator(Pub_AudienceHandleNameView* view)
    : LabelFeedMediator(NAME, view,
                        {{C::CONTROLLER_SUCCESS_GET_AUDIENCE_INFO, QStringLiteral("nickname")}}, C::VIEW_GET_AUDIENCE_INFO) {}
