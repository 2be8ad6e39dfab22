#pragma once

#include "aud/AudRole.h"
#include "room/controller/StartUpModelCommand.h"

using Aud_StartUpModelCommand = room::StartUpModelCommand<AudRole>;
