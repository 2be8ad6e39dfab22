#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/StopStreamCommand.h"

using Aud_StopStreamCommand = room::StopStreamCommand<AudRole>;
