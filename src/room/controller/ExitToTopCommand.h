#pragma once

#include <QUrl>

#include "platform/http/ServiceHostPolicy.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/RuntimeServices.h"
#include "room/controller/WebInfoCommand.h"

namespace room {

// Opens the site's return page in place of the app. Both parts come from the launch, so the
// page opens only when return_url keeps the site root's origin; the address is never logged.
template <class Role>
class ExitToTopCommand : public WebInfoCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto params = this->systemParam();
        runtime::Runtime* rt = runtime::RuntimeServices::runtime();
        if (!params || !rt) return;
        const QString root = params->vo.topDomain;
        const QString page = root + params->vo.returnUrl;
        if (!http::ServiceHostPolicy::isSameOrigin(root, page)) {
            qWarning("return page not opened: it leaves the site root's origin");
            return;
        }
        rt->openUrl(QUrl(page));
    }
};

}  // namespace room
