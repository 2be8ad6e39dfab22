/*
 * Ties the handle name label to the viewer's own add-client notification by giving the base class
 * one pair: the notification and its `nickname` field.
 */
#include "aud/view/mediator/Aud_AudienceHandleNameViewMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_AudienceHandleNameView.h"

using C = Aud_AppConst;

Aud_AudienceHandleNameViewMediator::Aud_AudienceHandleNameViewMediator(Aud_AudienceHandleNameView* view)
    : LabelFeedMediator(NAME, view,
                        {{C::MODEL_GET_ADD_MY_CLIENT, QStringLiteral("nickname")}}) {}
