#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_DeviceProxy.h"
#include "room/controller/AttachCameraToSubVideoCommand.h"

using Aud_AttachCameraToSubVideoCommand = room::AttachCameraToSubVideoCommand<AudRole>;
