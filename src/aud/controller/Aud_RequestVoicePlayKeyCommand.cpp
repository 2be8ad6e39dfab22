/*
 * Passes the room_user_hash of the notification on to requestPlayKey as it came, without looking
 * it up in the client list.
 */
#include "aud/controller/Aud_RequestVoicePlayKeyCommand.h"

#include "aud/model/Aud_RtmpProxy.h"
#include "mvc/Facade.h"

void Aud_RequestVoicePlayKeyCommand::execute(const mvc::Notification& notification) {
    if (const auto rtmp = facade()->retrieveProxy<Aud_RtmpProxy>(Aud_RtmpProxy::NAME)) {
        const QString key = QStringLiteral("room_user_hash");
        rtmp->requestPlayKey({{key, notification.value(key)}});
    }
}
