/*
 * Feeds `point` to the balance label from two sources, the own add-client record and later
 * member-point notices, so the latest one shows.
 */
#include "aud/view/mediator/Aud_PointInfoViewMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_PointInfoView.h"

using C = Aud_AppConst;

Aud_PointInfoViewMediator::Aud_PointInfoViewMediator(Aud_PointInfoView* view)
    : LabelFeedMediator(NAME, view,
                        {{C::MODEL_GET_ADD_MY_CLIENT, QStringLiteral("point"), true},
                          {C::MODEL_GET_MEMBER_POINT, QStringLiteral("point"), true}}) {}
