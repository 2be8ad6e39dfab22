#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_DeviceProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/AttachCameraToStreamCommand.h"

using Aud_AttachCameraToStreamCommand = room::AttachCameraToStreamCommand<AudRole>;
