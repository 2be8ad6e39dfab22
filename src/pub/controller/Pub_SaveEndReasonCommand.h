#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_SystemParamProxy.h"
#include "room/controller/SaveEndReasonCommand.h"

using Pub_SaveEndReasonCommand = room::SaveEndReasonCommand<PubRole>;
