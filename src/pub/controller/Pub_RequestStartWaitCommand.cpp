/*
 * Sends the start-wait request with an empty body, or does nothing when no streaming client is
 * registered.
 */
#include "pub/controller/Pub_RequestStartWaitCommand.h"

#include "mvc/Facade.h"
#include "pub/model/Pub_RtmpProxy.h"

void Pub_RequestStartWaitCommand::execute(const mvc::Notification&) {
    if (const auto rtmp = facade()->retrieveProxy<Pub_RtmpProxy>(Pub_RtmpProxy::NAME)) {
        rtmp->requestStartWait(QVariantMap());
    }
}
