#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_DeviceProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/RoomCommand.h"

// Answers the audience member's quality request with the performer's tier after the change.
class Pub_RequestAnswerChangeImageQualityCommand : public room::RoomCommand<PubRole> {
public:
    void execute(const mvc::Notification& notification) override;
};
