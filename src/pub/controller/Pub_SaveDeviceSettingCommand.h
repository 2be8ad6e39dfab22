#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_DeviceProxy.h"
#include "room/controller/SaveDeviceSettingCommand.h"

using Pub_SaveDeviceSettingCommand = room::SaveDeviceSettingCommand<PubRole>;
