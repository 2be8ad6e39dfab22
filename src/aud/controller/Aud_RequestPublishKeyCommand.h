#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/RequestPublishKeyCommand.h"

using Aud_RequestPublishKeyCommand = room::RequestPublishKeyCommand<AudRole>;
