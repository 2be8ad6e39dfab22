#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_DeviceProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/ChangeMicOnOffCommand.h"

using Aud_ChangeMicOnOffCommand = room::ChangeMicOnOffCommand<AudRole>;
