/*
 * Feeds the `nickname` of each MODEL_GET_ADD_CLIENT to the label; the own record comes as
 * MODEL_GET_ADD_MY_CLIENT and is not used.
 */
#include "aud/view/mediator/Aud_HandleNameViewMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_HandleNameView.h"

using C = Aud_AppConst;

Aud_HandleNameViewMediator::Aud_HandleNameViewMediator(Aud_HandleNameView* view)
    : LabelFeedMediator(NAME, view,
                        {{C::MODEL_GET_ADD_CLIENT, QStringLiteral("nickname")}}) {}
