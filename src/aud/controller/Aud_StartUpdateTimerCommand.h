#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/StartUpdateTimerCommand.h"

using Aud_StartUpdateTimerCommand = room::StartUpdateTimerCommand<AudRole>;
