#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/RequestOfflineClientCommand.h"

using Aud_RequestOfflineClientCommand = room::RequestOfflineClientCommand<AudRole>;
