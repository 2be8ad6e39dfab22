/*
 * Gives the audience its own room facade, reached through getInstance(), with initializeFacade()
 * overriding the shared room setup.
 */
#pragma once

#include "room/RoomApplicationFacade.h"

// The audience room core.
class Aud_ApplicationFacade : public room::RoomApplicationFacade {
public:
    static inline const QString NAME = QStringLiteral("Aud_ApplicationFacade");

    Aud_ApplicationFacade();
    static Aud_ApplicationFacade* getInstance();

protected:
    void initializeFacade() override;
};
