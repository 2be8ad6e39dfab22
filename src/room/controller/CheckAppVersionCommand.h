/*
 * Takes required_version from the notification as text, compares the installed version with it and
 * answers with exactly one of two notifications, failure when outdated and success otherwise.
 */
#pragma once

#include "mvc/Command.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/runtime/Settings.h"
#include "shared/model/vo/RecordFields.h"
#include "room/util/AppVersion.h"

namespace room {

// The version gate: the app goes on unless it is older than the version the service requires.
template <class Role>
class CheckAppVersionCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override {
        using C = typename Role::AppConst;
        const QString required =
            shared::RecordFields::toText(notification.value(QStringLiteral("required_version")));
        sendNotification(AppVersion::isOutdated(installedVersion(), required)
                             ? C::CONTROLLER_FAILED_CHECK_APP_VERSION
                             : C::CONTROLLER_SUCCESS_CHECK_APP_VERSION);
    }

private:
    static QString installedVersion() {
        // A runtime's own version comes first, even if it is empty; the PELIVO_VERSION setting is
        // read only when there is no runtime to ask.
        if (runtime::Runtime* rt = runtime::RuntimeServices::runtime()) return rt->version();
        return runtime::Settings::text(QStringLiteral("PELIVO_VERSION"));
    }
};

}  // namespace room
