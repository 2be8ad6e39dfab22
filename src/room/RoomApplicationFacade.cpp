/*
 * Turns calls from outside into notifications: invoke sends the start-up with its parameters and
 * navigator, and the four activity calls send theirs without a body. The release order is kept
 * from construction until releaseRun hands it, with this facade, to PreviousRunReleaser.
 */
#include "room/RoomApplicationFacade.h"

#include "platform/ui/ViewNavigator.h"
#include "room/constant/RoomAppConst.h"
#include "room/model/PreviousRunReleaser.h"

namespace room {

RoomApplicationFacade::RoomApplicationFacade(QString key, QStringList releaseOrder)
    : Facade(std::move(key)), releaseOrder_(std::move(releaseOrder)) {}

void RoomApplicationFacade::releaseRun() {
    PreviousRunReleaser::release(*this, releaseOrder_);
}

void RoomApplicationFacade::invoke(const QVariantMap& params, ui::ViewNavigator* navigator) {
    sendNotification(RoomAppConst::START_UP,
                     {{QStringLiteral("params"), params},
                      {QStringLiteral("navigator"), QVariant::fromValue(navigator)}});
}

void RoomApplicationFacade::activate() { sendNotification(RoomAppConst::ACTIVE); }

void RoomApplicationFacade::activateTimeOut() { sendNotification(RoomAppConst::ACTIVE_TIMEOUT); }

void RoomApplicationFacade::deactivate() { sendNotification(RoomAppConst::DEACTIVE); }

void RoomApplicationFacade::deactivateTimeOut() {
    sendNotification(RoomAppConst::DEACTIVE_TIMEOUT);
}

}  // namespace room
