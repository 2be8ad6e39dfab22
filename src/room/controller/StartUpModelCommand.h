#pragma once

#include "mvc/Command.h"
#include "mvc/Facade.h"
#include "room/model/PreviousRunReleaser.h"

namespace room {

// Model start-up: the previous run of this core (if any) is released first, then the run's
// proxies are made anew and registered in place of the old ones.
template <class Role>
class StartUpModelCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override {
        PreviousRunReleaser::release(*facade(), Role::releaseOrder());
        Role::registerRunProxies(*facade(), notification.value(QStringLiteral("params")).toMap());
    }
};

}  // namespace room
