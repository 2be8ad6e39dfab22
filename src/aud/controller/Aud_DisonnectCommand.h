#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "aud/model/Aud_SoProxy.h"
#include "room/controller/DisonnectCommand.h"

using Aud_DisonnectCommand = room::DisonnectCommand<AudRole>;
