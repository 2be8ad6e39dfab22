#include "app/controller/RequestChatCallCommand.h"

void RequestChatCallCommand::execute(const mvc::Notification& notification) {
    if (const auto client = rtmp()) {
        client->requestChatCall(
            {{QStringLiteral("answer_client_hash"),
              notification.value(QStringLiteral("answer_client_hash"))},
             {QStringLiteral("caller_client_hash"), ownHash()}});
    }
}
