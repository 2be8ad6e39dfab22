/*
 * Copies the account's fields into a registration record and sends it through the RTMP proxy.
 */
#include "app/controller/RequestRegisterOnlineCommand.h"

void RequestRegisterOnlineCommand::execute(const mvc::Notification&) {
    const auto client = rtmp();
    const auto me = account();
    // Both proxies are needed: without the account there is no identity to send, so the command
    // ends silently.
    if (!client || !me) return;
    client->requestRegisterOnline({{QStringLiteral("handle_name"), me->vo.handleName},
                                   {QStringLiteral("sex"), me->vo.sex},
                                   {QStringLiteral("comment"), me->vo.comment},
                                   {QStringLiteral("client_hash"), me->vo.clientHash},
                                   {QStringLiteral("device_type"), me->vo.deviceType}});
}
