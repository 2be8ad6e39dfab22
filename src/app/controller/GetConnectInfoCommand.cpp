/*
 * Passes the connect info URL to the HTTP proxy and sends no notification itself.
 */
#include "app/controller/GetConnectInfoCommand.h"

void GetConnectInfoCommand::execute(const mvc::Notification&) {
    if (const auto proxy = http()) proxy->getConnectInfo(AppConst::URL_CONNECT_INFO(), {});
}
