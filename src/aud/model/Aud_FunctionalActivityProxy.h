/*
 * Gives the shared functional activity proxy the audience's own NAME; the class adds no behaviour
 * beyond what it inherits.
 */
#pragma once

#include "aud/model/vo/Aud_FunctionalActivityVO.h"
#include "room/model/RoomFunctionalActivityProxy.h"

class Aud_FunctionalActivityProxy : public room::RoomFunctionalActivityProxy {
public:
    static inline const QString NAME = QStringLiteral("Aud_FunctionalActivityProxy");

    Aud_FunctionalActivityProxy() : RoomFunctionalActivityProxy(NAME) {}
};
