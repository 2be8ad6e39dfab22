#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "pub/model/Pub_SystemParamProxy.h"
#include "room/controller/ConnectServerCommand.h"

using Pub_ConnectServerCommand = room::ConnectServerCommand<PubRole>;
