#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/RequestPlayKeyCommand.h"

using Pub_RequestPlayKeyCommand = room::RequestPlayKeyCommand<PubRole>;
