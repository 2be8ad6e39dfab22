/*
 * Forwards the screen's single button as a notification without a body.
 */
#include "app/view/mediator/ConnectFailedViewMediator.h"

#include "app/constant/AppConst.h"
#include "app/view/component/ConnectFailedView.h"

ConnectFailedViewMediator::ConnectFailedViewMediator(ConnectFailedView* view)
    : ViewMediator(NAME, view) {
    // With this as context, the connection ends when the mediator is destroyed.
    connect(view, &ConnectFailedView::clickBackToTopButton, this,
            [this] { sendNotification(AppConst::VIEW_HIDE_CURRENT_VIEW); });
}
