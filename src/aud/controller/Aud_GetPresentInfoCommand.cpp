#include "aud/controller/Aud_GetPresentInfoCommand.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "mvc/Facade.h"

void Aud_GetPresentInfoCommand::execute(const mvc::Notification& notification) {
    const auto clients = facade()->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME);
    const auto me = clients ? clients->getMyClient() : nullptr;
    if (!me) return;
    // The popup walks the catalogue as a list: before the point info arrives (or when the
    // server sent something else) it gets an empty one, not a missing value.
    const QVariant& catalogue = me->presentChargePoint;
    const QVariant list =
        catalogue.typeId() == QMetaType::QVariantList ? catalogue : QVariant(QVariantList());
    QVariantMap answer = notification.getBody();
    answer.insert(QStringLiteral("present_charge_point"), list);
    sendNotification(Aud_AppConst::CONTROLLER_SUCCESS_GET_PRESENT_INFO, answer);
}
