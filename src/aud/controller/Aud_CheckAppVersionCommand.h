#pragma once

#include "aud/AudRole.h"
#include "room/controller/CheckAppVersionCommand.h"

using Aud_CheckAppVersionCommand = room::CheckAppVersionCommand<AudRole>;
