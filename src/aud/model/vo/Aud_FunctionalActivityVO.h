#pragma once

#include "room/model/vo/RoomFunctionalActivityVO.h"

using Aud_FunctionalActivityVO = room::RoomFunctionalActivityVO;
