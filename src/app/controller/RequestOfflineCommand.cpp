/*
 * Sends the account's own hash in an offline request, leaving the connection open.
 */
#include "app/controller/RequestOfflineCommand.h"

void RequestOfflineCommand::execute(const mvc::Notification&) {
    if (const auto client = rtmp()) {
        client->requestOffline({{QStringLiteral("client_hash"), ownHash()}});
    }
}
