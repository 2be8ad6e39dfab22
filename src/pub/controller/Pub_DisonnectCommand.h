#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "pub/model/Pub_SoProxy.h"
#include "room/controller/DisonnectCommand.h"

using Pub_DisonnectCommand = room::DisonnectCommand<PubRole>;
