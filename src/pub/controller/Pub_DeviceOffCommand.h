#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_DeviceProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/DeviceOffCommand.h"

using Pub_DeviceOffCommand = room::DeviceOffCommand<PubRole>;
