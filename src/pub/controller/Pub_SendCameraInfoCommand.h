#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_DeviceProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/RoomCommand.h"

// Tells the room the own camera info collected so far, in any state; values never reported
// are left out rather than sent as not-a-number.
class Pub_SendCameraInfoCommand : public room::RoomCommand<PubRole> {
public:
    void execute(const mvc::Notification& notification) override;
};
