#include "pub/controller/Pub_TakeTwoShotPartnerCommand.h"

#include "pub/model/Pub_ClientsProxy.h"

// Each move names anew: one that names nobody leaves the choice to the member list.
void Pub_TakeTwoShotPartnerCommand::execute(const mvc::Notification& notification) {
    if (const auto list = clients()) {
        list->nameTwoShotPartner(notification.value(QStringLiteral("room_user_hash")).toString());
    }
}
