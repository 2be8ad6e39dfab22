/*
 * Binds the shared member list to the publisher's record type and to PubRole's partner type.
 */
#pragma once

#include "pub/PubRole.h"
#include "pub/model/vo/Pub_ClientsVO.h"

class Pub_ClientsProxy : public room::RoomClientsProxy<Pub_ClientVO> {
public:
    static inline const QString NAME = QStringLiteral("Pub_ClientsProxy");

    Pub_ClientsProxy() : RoomClientsProxy(NAME, PubRole::PARTNER_MEMBER_TYPE) {}
};
