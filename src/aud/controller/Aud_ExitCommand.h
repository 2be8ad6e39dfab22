#pragma once

#include "aud/AudRole.h"
#include "room/controller/ExitCommand.h"

using Aud_ExitCommand = room::ExitCommand<AudRole>;
