/*
 * Sends an invitation; the RTMP proxy records the invited user before the call goes out.
 */
#include "app/controller/RequestChatCallCommand.h"

void RequestChatCallCommand::execute(const mvc::Notification& notification) {
    if (const auto client = rtmp()) client->requestChatCall(invitationRecord(notification));
}
