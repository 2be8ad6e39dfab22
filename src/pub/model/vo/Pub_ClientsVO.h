#pragma once

#include "pub/model/vo/Pub_ClientVO.h"
#include "room/model/RoomClientsProxy.h"

using Pub_ClientsVO = room::RoomClientsVO<Pub_ClientVO>;
