#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "room/controller/UpdateMyClientCommand.h"

using Aud_UpdateMyClientCommand = room::UpdateMyClientCommand<AudRole>;
