#include "app/controller/RequestStopChatCallCommand.h"

void RequestStopChatCallCommand::execute(const mvc::Notification& notification) {
    if (const auto client = rtmp()) {
        client->requestStopChatCall(
            {{QStringLiteral("answer_client_hash"),
              notification.value(QStringLiteral("answer_client_hash"))},
             {QStringLiteral("caller_client_hash"), ownHash()}});
    }
}
