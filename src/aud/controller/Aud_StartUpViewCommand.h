#pragma once

#include "aud/AudRole.h"
#include "room/controller/StartUpViewCommand.h"

using Aud_StartUpViewCommand = room::StartUpViewCommand<AudRole>;
