/*
 * Extends the room's system parameters with two integers that start at 0.
 */
#pragma once

#include "room/model/vo/RoomSystemParamVO.h"

class Aud_SystemParamVO : public room::RoomSystemParamVO {
    Q_GADGET
    Q_PROPERTY(int bootMode MEMBER bootMode)
    Q_PROPERTY(int lang MEMBER lang)
public:
    int bootMode = 0;
    int lang = 0;
};
