/*
 * Binds the shared room client list to Aud_ClientVO records and to the audience role's partner
 * type.
 */
#pragma once

#include "aud/AudRole.h"
#include "aud/model/vo/Aud_ClientsVO.h"

class Aud_ClientsProxy : public room::RoomClientsProxy<Aud_ClientVO> {
public:
    static inline const QString NAME = QStringLiteral("Aud_ClientsProxy");

    Aud_ClientsProxy() : RoomClientsProxy(NAME, AudRole::PARTNER_MEMBER_TYPE) {}
};
