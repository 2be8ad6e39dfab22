#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_HttpProxy.h"
#include "pub/model/Pub_SystemParamProxy.h"
#include "room/controller/GetPrepareInfoCommand.h"

using Pub_GetPrepareInfoCommand = room::GetPrepareInfoCommand<PubRole>;
