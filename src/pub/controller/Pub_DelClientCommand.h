#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "room/controller/DelClientCommand.h"

using Pub_DelClientCommand = room::DelClientCommand<PubRole>;
