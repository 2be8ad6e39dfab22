#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/StartUpdateTimerCommand.h"

using Pub_StartUpdateTimerCommand = room::StartUpdateTimerCommand<PubRole>;
