#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/RequestOfflineClientCommand.h"

using Pub_RequestOfflineClientCommand = room::RequestOfflineClientCommand<PubRole>;
