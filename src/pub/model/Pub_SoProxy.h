/*
 * Supplies the shared broadcast channel with the publisher's record, the own member and the
 * publisher's extra messages.
 */
#pragma once

#include "pub/model/vo/Pub_SoVO.h"
#include "room/model/RoomSoProxy.h"

// The publisher's broadcast channel.
class Pub_SoProxy : public room::RoomSoProxy {
public:
    static inline const QString NAME = QStringLiteral("Pub_SoProxy");

    Pub_SoProxy();

    Pub_SoVO& vo() { return vo_; }

protected:
    std::shared_ptr<const room::RoomClientVO> myClient() const override;

private:
    Pub_SoVO vo_;
};
