#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_DeviceProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/SetDefaultRotateCommand.h"

using Aud_SetDefaultRotateCommand = room::SetDefaultRotateCommand<AudRole>;
