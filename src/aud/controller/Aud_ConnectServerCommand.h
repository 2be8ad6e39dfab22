#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "aud/model/Aud_SystemParamProxy.h"
#include "room/controller/ConnectServerCommand.h"

using Aud_ConnectServerCommand = room::ConnectServerCommand<AudRole>;
