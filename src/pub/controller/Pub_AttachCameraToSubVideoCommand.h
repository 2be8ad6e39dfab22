#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_DeviceProxy.h"
#include "room/controller/AttachCameraToSubVideoCommand.h"

using Pub_AttachCameraToSubVideoCommand = room::AttachCameraToSubVideoCommand<PubRole>;
