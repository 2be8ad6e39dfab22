/*
 * Keeps the audience's system parameters in the generic record proxy, adding just a registration
 * name.
 */
#pragma once

#include "aud/model/vo/Aud_SystemParamVO.h"
#include "room/model/RoomRecordProxy.h"

class Aud_SystemParamProxy : public room::RoomRecordProxy<Aud_SystemParamVO> {
public:
    static inline const QString NAME = QStringLiteral("Aud_SystemParamProxy");

    Aud_SystemParamProxy() : RoomRecordProxy(NAME) {}
};
