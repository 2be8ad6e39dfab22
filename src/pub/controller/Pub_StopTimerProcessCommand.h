#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/StopTimerProcessCommand.h"

using Pub_StopTimerProcessCommand = room::StopTimerProcessCommand<PubRole>;
