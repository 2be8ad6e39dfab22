#pragma once

#include "room/model/vo/RoomNgWordVO.h"

using Aud_NgWordVO = room::RoomNgWordVO;
