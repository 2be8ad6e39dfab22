/*
 * Gives the shared functional-activity proxy a name of the publisher's own to be looked up by, and
 * adds no behaviour.
 */
#pragma once

#include "pub/model/vo/Pub_FunctionalActivityVO.h"
#include "room/model/RoomFunctionalActivityProxy.h"

class Pub_FunctionalActivityProxy : public room::RoomFunctionalActivityProxy {
public:
    static inline const QString NAME = QStringLiteral("Pub_FunctionalActivityProxy");

    Pub_FunctionalActivityProxy() : RoomFunctionalActivityProxy(NAME) {}
};
