#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_DevicePermissionProxy.h"
#include "room/controller/GetDevicePermissionCommand.h"

using Pub_GetDevicePermissionCommand = room::GetDevicePermissionCommand<PubRole>;
