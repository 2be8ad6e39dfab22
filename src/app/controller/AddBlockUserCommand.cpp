#include "app/controller/AddBlockUserCommand.h"

#include "room/model/vo/RecordFields.h"

void AddBlockUserCommand::execute(const mvc::Notification& notification) {
    if (const auto me = account()) {
        me->addBlockUser(
            room::RecordFields::toText(notification.value(QStringLiteral("client_hash"))));
    }
}
