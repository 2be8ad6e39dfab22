#pragma once

#include "pub/PubRole.h"
#include "room/controller/ExitCommand.h"

using Pub_ExitCommand = room::ExitCommand<PubRole>;
