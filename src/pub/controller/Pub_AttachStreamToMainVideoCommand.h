#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/AttachStreamToMainVideoCommand.h"

using Pub_AttachStreamToMainVideoCommand = room::AttachStreamToMainVideoCommand<PubRole>;
