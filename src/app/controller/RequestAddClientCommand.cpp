/*
 * Completes the registration record and sends it to the call server.
 */
#include "app/controller/RequestAddClientCommand.h"

void RequestAddClientCommand::execute(const mvc::Notification& notification) {
    QVariantMap record = notification.getBody();
    // This works on a copy, and insert replaces any device_type the body already carried.
    record.insert(QStringLiteral("device_type"), AppConst::DEVICE_TYPE_ANDROID);
    if (const auto client = rtmp()) client->requestAddClient(record);
}
