#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "room/controller/UpdateMyClientCommand.h"

using Pub_UpdateMyClientCommand = room::UpdateMyClientCommand<PubRole>;
