#include "pub/controller/Pub_ChangeMosaicLevelCommand.h"

#include "mvc/Facade.h"
#include "pub/model/Pub_LocalSoProxy.h"

void Pub_ChangeMosaicLevelCommand::execute(const mvc::Notification& notification) {
    const auto store = facade()->retrieveProxy<Pub_LocalSoProxy>(Pub_LocalSoProxy::NAME);
    if (!store) return;
    store->setMosaicLevel(notification.value(QStringLiteral("level")));
}
