/*
 * Requests the chat's end; an answer that never comes in time still ends it.
 */
#include "app/controller/RequestEndChatCommand.h"

void RequestEndChatCommand::execute(const mvc::Notification&) {
    if (const auto client = rtmp()) client->requestEndChat();
}
