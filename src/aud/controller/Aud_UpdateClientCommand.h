#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "room/controller/UpdateClientCommand.h"

using Aud_UpdateClientCommand = room::UpdateClientCommand<AudRole>;
