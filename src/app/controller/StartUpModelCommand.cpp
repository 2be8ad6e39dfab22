/*
 * Puts the model side in place: each proxy is built with its defaults and handed to the facade of
 * the command's own core, where the proxies later look one another up by name when needed.
 */
#include "app/controller/StartUpModelCommand.h"

#include <memory>

#include "app/model/AccountVoProxy.h"
#include "app/model/DeviceProxy.h"
#include "app/model/HttpProxy.h"
#include "app/model/LocalSharedProxy.h"
#include "app/model/RtmpProxy.h"
#include "app/model/XMLDataProxy.h"
#include "mvc/Facade.h"

void StartUpModelCommand::execute(const mvc::Notification&) {
    mvc::Facade* core = facade();
    core->registerProxy(std::make_shared<LocalSharedProxy>());
    core->registerProxy(std::make_shared<HttpProxy>());
    core->registerProxy(std::make_shared<XMLDataProxy>());
    core->registerProxy(std::make_shared<DeviceProxy>());
    core->registerProxy(std::make_shared<RtmpProxy>());
    core->registerProxy(std::make_shared<AccountVoProxy>());
}
