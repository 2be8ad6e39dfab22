#pragma once

#include "pub/PubRole.h"
#include "room/controller/StartUpViewCommand.h"

using Pub_StartUpViewCommand = room::StartUpViewCommand<PubRole>;
