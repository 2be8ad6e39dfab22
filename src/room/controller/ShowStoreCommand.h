#pragma once

#include <QUrl>

#include "mvc/Command.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/RuntimeServices.h"

namespace room {

// Opens the app's store page in place of the app; the session stays stopped at the gate.
template <class Role>
class ShowStoreCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification&) override {
        if (runtime::Runtime* rt = runtime::RuntimeServices::runtime()) {
            rt->openUrl(QUrl(Role::AppConst::URL_STORE));
        }
    }
};

}  // namespace room
