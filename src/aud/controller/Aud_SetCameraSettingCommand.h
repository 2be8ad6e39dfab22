#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_DeviceProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/SetCameraSettingCommand.h"

using Aud_SetCameraSettingCommand = room::SetCameraSettingCommand<AudRole>;
