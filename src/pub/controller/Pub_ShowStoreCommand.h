#pragma once

#include "pub/PubRole.h"
#include "room/controller/ShowStoreCommand.h"

using Pub_ShowStoreCommand = room::ShowStoreCommand<PubRole>;
