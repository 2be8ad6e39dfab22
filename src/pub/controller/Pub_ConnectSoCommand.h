#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "pub/model/Pub_SoProxy.h"
#include "room/controller/ConnectSoCommand.h"

using Pub_ConnectSoCommand = room::ConnectSoCommand<PubRole>;
