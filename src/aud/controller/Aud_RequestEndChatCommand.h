#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "aud/model/Aud_SystemParamProxy.h"
#include "room/controller/RequestEndChatCommand.h"

using Aud_RequestEndChatCommand = room::RequestEndChatCommand<AudRole>;
