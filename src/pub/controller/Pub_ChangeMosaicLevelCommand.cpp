#include "pub/controller/Pub_ChangeMosaicLevelCommand.h"

#include "mvc/Facade.h"
#include "pub/model/Pub_LocalSoProxy.h"

// A zero that only switches the mosaic off is not kept: the next two-shot that starts masked
// would start at it, which is no mask at all.
void Pub_ChangeMosaicLevelCommand::execute(const mvc::Notification& notification) {
    if (notification.value(QStringLiteral("mosaic_off")).toBool()) return;
    const auto store = facade()->retrieveProxy<Pub_LocalSoProxy>(Pub_LocalSoProxy::NAME);
    if (!store) return;
    store->setMosaicLevel(notification.value(QStringLiteral("level")));
}
