#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/RefreshPartnerVideoCommand.h"

using Pub_RefreshAudienceVideoCommand = room::RefreshPartnerVideoCommand<PubRole>;
