#pragma once

#include "app/constant/AppConst.h"
#include "app/model/DevicePermissionProxy.h"
#include "shared/controller/GetDevicePermissionCommand.h"

// Asks for the camera, then the microphone; "controller_get_device_permission" at the end.
using GetDevicePermissionCommand =
    shared::GetDevicePermissionCommand<DevicePermissionProxy, AppConst::CONTROLLER_GET_DEVICE_PERMISSION>;
