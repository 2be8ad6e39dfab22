#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_HttpProxy.h"
#include "aud/model/Aud_SystemParamProxy.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "room/controller/GetDeviceSettingCommand.h"

using Aud_GetDeviceSettingCommand = room::GetDeviceSettingCommand<AudRole>;
