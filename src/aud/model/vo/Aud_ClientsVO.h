#pragma once

#include "aud/model/vo/Aud_ClientVO.h"
#include "room/model/RoomClientsProxy.h"

using Aud_ClientsVO = room::RoomClientsVO<Aud_ClientVO>;
