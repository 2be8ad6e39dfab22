#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/RefreshPartnerVideoCommand.h"

using Aud_RefreshPublisherVideoCommand = room::RefreshPartnerVideoCommand<AudRole>;
