#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_SystemParamProxy.h"
#include "room/controller/SaveEndReasonCommand.h"

using Aud_SaveEndReasonCommand = room::SaveEndReasonCommand<AudRole>;
