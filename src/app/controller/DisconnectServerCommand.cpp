/*
 * Does nothing without a client or an open connection, and sends no report itself.
 */
#include "app/controller/DisconnectServerCommand.h"

void DisconnectServerCommand::execute(const mvc::Notification&) {
    const auto client = rtmp();
    if (client && client->connected()) client->close();
}
