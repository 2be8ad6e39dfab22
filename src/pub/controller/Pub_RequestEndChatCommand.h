#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "pub/model/Pub_SystemParamProxy.h"
#include "room/controller/RequestEndChatCommand.h"

using Pub_RequestEndChatCommand = room::RequestEndChatCommand<PubRole>;
