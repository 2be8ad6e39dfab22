#pragma once

#include "aud/AudRole.h"
#include "shared/controller/ExitCommand.h"

using Aud_ExitCommand = shared::ExitCommand<AudRole>;
