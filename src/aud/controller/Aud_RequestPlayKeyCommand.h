#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/RequestPlayKeyCommand.h"

using Aud_RequestPlayKeyCommand = room::RequestPlayKeyCommand<AudRole>;
