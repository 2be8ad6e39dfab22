/*
 * Sets up a label feed with a single source, the count field of MODEL_GET_PREVIEW_COUNT, and no
 * request notification.
 */
#include "pub/view/mediator/Pub_PreviewCountViewMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_PreviewCountView.h"

using C = Pub_AppConst;

Pub_PreviewCountViewMediator::Pub_PreviewCountViewMediator(Pub_PreviewCountView* view)
    : LabelFeedMediator(NAME, view, {{C::MODEL_GET_PREVIEW_COUNT, QStringLiteral("count"), true}}) {}
