/*
 * Extends the shared member record with three fields that can also be reached by name as Qt
 * properties.
 */
#pragma once

#include "room/model/vo/RoomClientVO.h"

// A member record on the publisher's side.
class Pub_ClientVO : public room::RoomClientVO {
    Q_GADGET
    Q_PROPERTY(int meetFlg MEMBER meetFlg)
    Q_PROPERTY(int stat MEMBER stat)
    Q_PROPERTY(double earnPoint MEMBER earnPoint)
public:
    Pub_ClientVO() : RoomClientVO(0) {}

    int meetFlg = 0;
    int stat = 0;
    // Not a number until set, so it must be tested with isnan, not with ==.
    double earnPoint = UNSET;
};
