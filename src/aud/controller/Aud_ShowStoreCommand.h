#pragma once

#include "aud/AudRole.h"
#include "room/controller/ShowStoreCommand.h"

using Aud_ShowStoreCommand = room::ShowStoreCommand<AudRole>;
