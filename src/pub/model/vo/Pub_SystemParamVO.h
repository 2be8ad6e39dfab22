/*
 * Adds two parameters to the shared set, both also reachable by name as Qt properties.
 */
#pragma once

#include "room/model/vo/RoomSystemParamVO.h"

class Pub_SystemParamVO : public room::RoomSystemParamVO {
    Q_GADGET
    Q_PROPERTY(QString bootMode MEMBER bootMode)
    Q_PROPERTY(int firstMask MEMBER firstMask)
public:
    QString bootMode;
    int firstMask = 0;
};
