/*
 * Gives the forbidden-word proxy of the room its audience-side registration name; its behaviour is
 * inherited.
 */
#pragma once

#include "aud/model/vo/Aud_NgWordVO.h"
#include "room/model/RoomNgWordProxy.h"

class Aud_NgWordProxy : public room::RoomNgWordProxy {
public:
    static inline const QString NAME = QStringLiteral("Aud_NgWordProxy");

    Aud_NgWordProxy() : RoomNgWordProxy(NAME) {}
};
