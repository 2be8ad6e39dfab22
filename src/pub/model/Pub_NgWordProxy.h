/*
 * Gives the shared NG-word proxy the name by which the publisher's comment command finds it.
 */
#pragma once

#include "pub/model/vo/Pub_NgWordVO.h"
#include "room/model/RoomNgWordProxy.h"

class Pub_NgWordProxy : public room::RoomNgWordProxy {
public:
    static inline const QString NAME = QStringLiteral("Pub_NgWordProxy");

    Pub_NgWordProxy() : RoomNgWordProxy(NAME) {}
};
