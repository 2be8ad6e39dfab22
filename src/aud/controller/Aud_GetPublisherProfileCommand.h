#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_HttpProxy.h"
#include "aud/model/Aud_SystemParamProxy.h"
#include "room/controller/GetPublisherProfileCommand.h"

using Aud_GetPublisherProfileCommand = room::GetPublisherProfileCommand<AudRole>;
