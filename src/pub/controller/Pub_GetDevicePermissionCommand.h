#pragma once

#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_DevicePermissionProxy.h"
#include "shared/controller/GetDevicePermissionCommand.h"

using Pub_GetDevicePermissionCommand = shared::GetDevicePermissionCommand<Pub_DevicePermissionProxy,
                                    Pub_AppConst::CONTROLLER_SUCCESS_GET_DEVICE_PERMISSION>;
