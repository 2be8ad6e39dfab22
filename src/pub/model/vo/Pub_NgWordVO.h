#pragma once

#include "room/model/vo/RoomNgWordVO.h"

using Pub_NgWordVO = room::RoomNgWordVO;
