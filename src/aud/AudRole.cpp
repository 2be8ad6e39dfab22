#include "aud/AudRole.h"

#include "mvc/Facade.h"
#include "aud/view/mediator/Aud_DialogNavigatorMediator.h"

QStringList AudRole::releaseOrder() {
    return {QStringLiteral("Aud_SoProxy"), QStringLiteral("Aud_RtmpProxy"),
            Aud_DialogNavigatorMediator::NAME};
}

void AudRole::registerRunProxies(mvc::Facade&, const QVariantMap&) {}
