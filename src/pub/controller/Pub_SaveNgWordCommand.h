#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_NgWordProxy.h"
#include "room/controller/SaveNgWordCommand.h"

using Pub_SaveNgWordCommand = room::SaveNgWordCommand<PubRole>;
