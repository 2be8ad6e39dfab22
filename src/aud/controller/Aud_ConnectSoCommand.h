#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "aud/model/Aud_SoProxy.h"
#include "room/controller/ConnectSoCommand.h"

using Aud_ConnectSoCommand = room::ConnectSoCommand<AudRole>;
