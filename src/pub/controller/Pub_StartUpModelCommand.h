#pragma once

#include "pub/PubRole.h"
#include "room/controller/StartUpModelCommand.h"

using Pub_StartUpModelCommand = room::StartUpModelCommand<PubRole>;
