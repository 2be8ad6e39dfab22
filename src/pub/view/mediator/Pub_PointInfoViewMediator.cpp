/*
 * Sets up a label feed with two sources, earn_point from the publisher info and point from the
 * performer-point notice, plus the publisher info request.
 */
#include "pub/view/mediator/Pub_PointInfoViewMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_PointInfoView.h"

using C = Pub_AppConst;

Pub_PointInfoViewMediator::Pub_PointInfoViewMediator(Pub_PointInfoView* view)
    : LabelFeedMediator(NAME, view,
                        {{C::CONTROLLER_SUCCESS_GET_PUBLISHER_INFO, QStringLiteral("earn_point"), true},
                          {C::MODEL_GET_PERFORMER_POINT, QStringLiteral("point"), true}}, C::VIEW_GET_PUBLISHER_INFO) {}
