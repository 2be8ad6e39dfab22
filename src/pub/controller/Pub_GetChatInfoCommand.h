#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_DeviceProxy.h"
#include "room/controller/GetChatInfoCommand.h"

using Pub_GetChatInfoCommand = room::GetChatInfoCommand<PubRole>;
