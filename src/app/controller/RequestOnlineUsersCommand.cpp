/*
 * Requests the user list with the own hash; blocked users are dropped from the answer.
 */
#include "app/controller/RequestOnlineUsersCommand.h"

void RequestOnlineUsersCommand::execute(const mvc::Notification&) {
    if (const auto client = rtmp()) {
        client->requestOnlineUsers({{QStringLiteral("client_hash"), ownHash()}});
    }
}
