#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_DeviceProxy.h"
#include "room/controller/SaveDeviceSettingCommand.h"

using Aud_SaveDeviceSettingCommand = room::SaveDeviceSettingCommand<AudRole>;
