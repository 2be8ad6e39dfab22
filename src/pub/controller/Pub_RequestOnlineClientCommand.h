#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "pub/model/Pub_SystemParamProxy.h"
#include "room/controller/RequestOnlineClientCommand.h"

using Pub_RequestOnlineClientCommand = room::RequestOnlineClientCommand<PubRole>;
