/*
 * Passes the notification's body on as the report, unchanged.
 */
#include "app/controller/RequestSendReportCommand.h"

void RequestSendReportCommand::execute(const mvc::Notification& notification) {
    if (const auto client = rtmp()) client->requestSendReport(notification.getBody());
}
