#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_DeviceProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/AttachCameraToStreamCommand.h"

using Pub_AttachCameraToStreamCommand = room::AttachCameraToStreamCommand<PubRole>;
