#pragma once

#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_DevicePermissionProxy.h"
#include "shared/controller/GetDevicePermissionCommand.h"

using Aud_GetDevicePermissionCommand = shared::GetDevicePermissionCommand<Aud_DevicePermissionProxy,
                                    Aud_AppConst::CONTROLLER_SUCCESS_GET_DEVICE_PERMISSION>;
