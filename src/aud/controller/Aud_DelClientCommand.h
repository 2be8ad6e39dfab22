#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "room/controller/DelClientCommand.h"

using Aud_DelClientCommand = room::DelClientCommand<AudRole>;
