#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/StopTimerProcessCommand.h"

using Aud_StopTimerProcessCommand = room::StopTimerProcessCommand<AudRole>;
