#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_DeviceProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/RoomCommand.h"

// Asks the performer, through the room, for the high or the low tier.
class Aud_RequestChangeImageQualityCommand : public room::RoomCommand<AudRole> {
public:
    void execute(const mvc::Notification& notification) override;
};
