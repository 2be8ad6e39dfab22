#pragma once

#include "room/model/vo/RoomFunctionalActivityVO.h"

using Pub_FunctionalActivityVO = room::RoomFunctionalActivityVO;
