#include "pub/view/mediator/Pub_NoVideoViewMediator.h"

#include "mvc/Facade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/view/component/subview/Pub_NoVideoView.h"

using C = Pub_AppConst;

Pub_NoVideoViewMediator::Pub_NoVideoViewMediator(Pub_NoVideoView* view)
    : RoomGroupMediator(NAME, view) {}

QStringList Pub_NoVideoViewMediator::listNotificationInterests() const {
    return {C::MODEL_GET_MOVE_TWO_SHOT, C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT,
            C::MODEL_LOST_PLAY_STREAM, C::MODEL_GET_STATUS_CAMERA};
}

void Pub_NoVideoViewMediator::handleNotification(const mvc::Notification& notification) {
    QWidget* overlay = group();
    if (!overlay) return;
    if (notification.getName() != C::MODEL_GET_STATUS_CAMERA) {
        overlay->show();
        return;
    }
    if (!isFromPartner(notification.getBody())) return;
    bool isNumber = false;
    const double status = notification.value(QStringLiteral("status")).toDouble(&isNumber);
    overlay->setVisible(!isNumber || status != C::DEVICE_ON);
}

bool Pub_NoVideoViewMediator::isFromPartner(const QVariantMap& status) const {
    const QString sender = status.value(QStringLiteral("room_user_hash")).toString();
    const auto clients =
        facade() ? facade()->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME) : nullptr;
    if (sender.isEmpty() || !clients) return false;
    // The partner is the audience member listed first, as for every other partner look-up.
    const auto partner = clients->getClient(QStringLiteral("memberType"), C::MEMBER_TYPE_AUDIENCE);
    return partner && partner->roomUserHash == sender;
}
