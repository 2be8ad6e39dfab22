#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/StartPlayPartnerVideoCommand.h"

using Aud_StartPlayPublisherVideoCommand = room::StartPlayPartnerVideoCommand<AudRole>;
