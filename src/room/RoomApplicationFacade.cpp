#include "room/RoomApplicationFacade.h"

#include "platform/ui/ViewNavigator.h"
#include "room/constant/RoomAppConst.h"

namespace room {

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
