#pragma once

#include "room/model/vo/RoomClientVO.h"

// A member record on the audience's side; the viewer's own record also keeps the charge
// points of the point info.
class Aud_ClientVO : public room::RoomClientVO {
    Q_GADGET
    Q_PROPERTY(double micMultiLimitChargePoint MEMBER micMultiLimitChargePoint)
    Q_PROPERTY(double micMultiAllChargePoint MEMBER micMultiAllChargePoint)
    Q_PROPERTY(double premiumChargePoint MEMBER premiumChargePoint)
    Q_PROPERTY(QVariant presentChargePoint MEMBER presentChargePoint)
    Q_PROPERTY(double privateCommentChargePoint MEMBER privateCommentChargePoint)
public:
    Aud_ClientVO() : RoomClientVO(3) {}

    double micMultiLimitChargePoint = UNSET;
    double micMultiAllChargePoint = UNSET;
    double premiumChargePoint = UNSET;
    QVariant presentChargePoint;
    double privateCommentChargePoint = UNSET;
};
