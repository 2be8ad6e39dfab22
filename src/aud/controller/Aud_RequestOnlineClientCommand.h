#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "aud/model/Aud_SystemParamProxy.h"
#include "room/controller/RequestOnlineClientCommand.h"

using Aud_RequestOnlineClientCommand = room::RequestOnlineClientCommand<AudRole>;
