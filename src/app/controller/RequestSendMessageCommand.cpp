/*
 * Sends the text from the notification to the partner whose hash the RTMP proxy holds at that
 * moment.
 */
#include "app/controller/RequestSendMessageCommand.h"

void RequestSendMessageCommand::execute(const mvc::Notification& notification) {
    if (const auto client = rtmp()) {
        client->requestSendMessage({{QStringLiteral("msg"), notification.value(QStringLiteral("msg"))},
                                    {QStringLiteral("client_hash"), client->vo.partnerClientHash}});
    }
}
