#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "room/controller/UpdateClientCommand.h"

using Pub_UpdateClientCommand = room::UpdateClientCommand<PubRole>;
