/*
 * Reads the core's configurable values through the runtime settings at each call, keeping no copy
 * here.
 */
#include "app/constant/AppConst.h"

#include "platform/runtime/Settings.h"

// The setting supplies the host without scheme or path, since both are added here.
QString AppConst::URL_CONNECT_INFO() {
    return QStringLiteral("https://") +
           runtime::Settings::text(QStringLiteral("PELIVO_CONNECT_INFO_HOST")) +
           QStringLiteral("/apps/xml/connect_info.xml");
}

QString AppConst::PASSKEY() {
    return runtime::Settings::text(QStringLiteral("PELIVO_PASSKEY"));
}

int AppConst::WAIT_TIMEOUT_MS() {
    return runtime::Settings::positiveInteger(QStringLiteral("PELIVO_WAIT_TIMEOUT_MS"));
}
