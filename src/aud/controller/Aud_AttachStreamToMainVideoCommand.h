#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/AttachStreamToMainVideoCommand.h"

using Aud_AttachStreamToMainVideoCommand = room::AttachStreamToMainVideoCommand<AudRole>;
