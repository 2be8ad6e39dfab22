#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_NgWordProxy.h"
#include "room/controller/SaveNgWordCommand.h"

using Aud_SaveNgWordCommand = room::SaveNgWordCommand<AudRole>;
