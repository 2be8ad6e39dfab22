#include "pub/PubRole.h"

#include "mvc/Facade.h"
#include "pub/view/mediator/Pub_DialogNavigatorMediator.h"

QStringList PubRole::releaseOrder() {
    return {QStringLiteral("Pub_SoProxy"), QStringLiteral("Pub_RtmpProxy"),
            Pub_DialogNavigatorMediator::NAME};
}

void PubRole::registerRunProxies(mvc::Facade&, const QVariantMap&) {}
