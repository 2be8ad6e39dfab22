#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_FunctionalActivityProxy.h"
#include "room/controller/UpdateFunctionalActivityCommand.h"

using Pub_UpdateFunctionalActivityCommand = room::UpdateFunctionalActivityCommand<PubRole>;
