#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/StartPublishCommand.h"

using Aud_StartPublishCommand = room::StartPublishCommand<AudRole>;
