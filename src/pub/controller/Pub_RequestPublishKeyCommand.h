#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/RequestPublishKeyCommand.h"

using Pub_RequestPublishKeyCommand = room::RequestPublishKeyCommand<PubRole>;
