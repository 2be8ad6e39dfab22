#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_HttpProxy.h"
#include "pub/model/Pub_SystemParamProxy.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "room/controller/GetDeviceSettingCommand.h"

using Pub_GetDeviceSettingCommand = room::GetDeviceSettingCommand<PubRole>;
