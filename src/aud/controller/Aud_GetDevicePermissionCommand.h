#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_DevicePermissionProxy.h"
#include "room/controller/GetDevicePermissionCommand.h"

using Aud_GetDevicePermissionCommand = room::GetDevicePermissionCommand<AudRole>;
