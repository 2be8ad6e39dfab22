#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_FunctionalActivityProxy.h"
#include "room/controller/UpdateFunctionalActivityCommand.h"

using Aud_UpdateFunctionalActivityCommand = room::UpdateFunctionalActivityCommand<AudRole>;
