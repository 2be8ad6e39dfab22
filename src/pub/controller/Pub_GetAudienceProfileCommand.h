#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_HttpProxy.h"
#include "pub/model/Pub_SystemParamProxy.h"
#include "room/controller/GetAudienceProfileCommand.h"

using Pub_GetAudienceProfileCommand = room::GetAudienceProfileCommand<PubRole>;
