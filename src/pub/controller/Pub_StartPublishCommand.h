#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/StartPublishCommand.h"

using Pub_StartPublishCommand = room::StartPublishCommand<PubRole>;
