#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/StopStreamCommand.h"

using Pub_StopStreamCommand = room::StopStreamCommand<PubRole>;
