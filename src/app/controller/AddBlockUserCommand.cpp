/*
 * Turns the body's client_hash into text and leaves the blocking to the account proxy; without
 * that proxy nothing happens.
 */
#include "app/controller/AddBlockUserCommand.h"

#include "shared/model/vo/RecordFields.h"

void AddBlockUserCommand::execute(const mvc::Notification& notification) {
    if (const auto me = account()) {
        me->addBlockUser(
            shared::RecordFields::toText(notification.value(QStringLiteral("client_hash"))));
    }
}
