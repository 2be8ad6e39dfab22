/*
 * Turns mosaic level notices into the mask's opacity and either two-shot move into a call to show
 * it. A level notice sets only the opacity and does not bring the mask up.
 */
#include "pub/view/mediator/Pub_MosaicMaskViewMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/subview/Pub_MosaicMaskView.h"

using C = Pub_AppConst;

Pub_MosaicMaskViewMediator::Pub_MosaicMaskViewMediator(Pub_MosaicMaskView* view)
    : RoomGroupMediator(NAME, view) {}

QStringList Pub_MosaicMaskViewMediator::listNotificationInterests() const {
    return {C::MODEL_GET_MOVE_TWO_SHOT, C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT,
            C::VIEW_CHANGE_MOSAIC_LEVEL};
}

void Pub_MosaicMaskViewMediator::handleNotification(const mvc::Notification& notification) {
    auto* mask = qobject_cast<Pub_MosaicMaskView*>(group());
    if (!mask) return;
    if (notification.getName() == C::VIEW_CHANGE_MOSAIC_LEVEL) {
        // Level 40 gives an opacity of 0.4; a missing or non-numeric level converts to 0.
        mask->setMaskAlpha(notification.value(QStringLiteral("level")).toDouble() / 100);
    } else {
        mask->show();
    }
}
