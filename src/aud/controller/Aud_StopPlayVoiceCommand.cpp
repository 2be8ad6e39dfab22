/*
 * Hands the stop to the rtmp proxy's disposePlayAudienceVoice() and does nothing when that proxy
 * is not registered.
 */
#include "aud/controller/Aud_StopPlayVoiceCommand.h"

#include "aud/model/Aud_RtmpProxy.h"
#include "mvc/Facade.h"

void Aud_StopPlayVoiceCommand::execute(const mvc::Notification&) {
    if (const auto rtmp = facade()->retrieveProxy<Aud_RtmpProxy>(Aud_RtmpProxy::NAME)) {
        rtmp->disposePlayAudienceVoice();
    }
}
