#pragma once

#include "pub/PubRole.h"
#include "room/controller/CheckAppVersionCommand.h"

using Pub_CheckAppVersionCommand = room::CheckAppVersionCommand<PubRole>;
