#include "pub/controller/Pub_TakeTwoShotPartnerCommand.h"

#include "pub/model/Pub_ClientsProxy.h"

// A move that names nobody (the premium move) keeps the partner named before (TwoShotPartner).
void Pub_TakeTwoShotPartnerCommand::execute(const mvc::Notification& notification) {
    if (const auto list = clients()) {
        list->movedIntoTwoShot(notification.value(QStringLiteral("room_user_hash")));
    }
}
