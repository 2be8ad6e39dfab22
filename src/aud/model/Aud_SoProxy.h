/*
 * Declares the viewer's broadcast proxy, which holds its own record and supplies the viewer's
 * member record to the base.
 */
#pragma once

#include "aud/model/vo/Aud_SoVO.h"
#include "room/model/RoomSoProxy.h"

// The viewer's broadcast channel.
class Aud_SoProxy : public room::RoomSoProxy {
public:
    static inline const QString NAME = QStringLiteral("Aud_SoProxy");

    Aud_SoProxy();

    Aud_SoVO& vo() { return vo_; }

protected:
    std::shared_ptr<const room::RoomClientVO> myClient() const override;

private:
    Aud_SoVO vo_;
};
