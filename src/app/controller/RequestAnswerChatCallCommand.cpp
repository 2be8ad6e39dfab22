/*
 * Turns the user's answer into a record naming the caller and sends it through the RTMP proxy.
 */
#include "app/controller/RequestAnswerChatCallCommand.h"

#include "shared/model/vo/RecordFields.h"

void RequestAnswerChatCallCommand::execute(const mvc::Notification& notification) {
    const auto client = rtmp();
    if (!client) return;
    const int result = shared::RecordFields::toInteger(notification.value(QStringLiteral("result")));
    // The hash is copied here, before a refusal clears it, since requestAnswerChatCall reads the
    // caller from this record to update the agreement.
    const QVariantMap record{{QStringLiteral("result"), result},
                             {QStringLiteral("caller_client_hash"), client->vo.partnerClientHash}};
    if (result == AppConst::CHAT_CALL_DENY) client->vo.partnerClientHash = QStringLiteral("");
    client->requestAnswerChatCall(record);
}
