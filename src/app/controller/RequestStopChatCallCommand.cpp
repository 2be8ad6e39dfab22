/*
 * Withdraws an invitation; the proxy ends its agreement before sending, so a late acceptance
 * counts for nothing.
 */
#include "app/controller/RequestStopChatCallCommand.h"

void RequestStopChatCallCommand::execute(const mvc::Notification& notification) {
    if (const auto client = rtmp()) client->requestStopChatCall(invitationRecord(notification));
}
