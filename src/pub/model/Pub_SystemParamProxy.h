/*
 * Holds the publisher's parameter record under the name by which its web client reaches it.
 */
#pragma once

#include "pub/model/vo/Pub_SystemParamVO.h"
#include "room/model/RoomRecordProxy.h"

class Pub_SystemParamProxy : public room::RoomRecordProxy<Pub_SystemParamVO> {
public:
    static inline const QString NAME = QStringLiteral("Pub_SystemParamProxy");

    Pub_SystemParamProxy() : RoomRecordProxy(NAME) {}
};
