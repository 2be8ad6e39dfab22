#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_DeviceProxy.h"
#include "room/controller/GetChatInfoCommand.h"

using Aud_GetChatInfoCommand = room::GetChatInfoCommand<AudRole>;
