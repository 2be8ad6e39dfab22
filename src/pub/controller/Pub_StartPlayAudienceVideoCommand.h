#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/StartPlayPartnerVideoCommand.h"

using Pub_StartPlayAudienceVideoCommand = room::StartPlayPartnerVideoCommand<PubRole>;
