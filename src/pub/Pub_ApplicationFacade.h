/*
 * Declares the publisher's facade, which callers reach by key through getInstance and which makes
 * its command bindings in the initializeFacade override.
 */
#pragma once

#include "room/RoomApplicationFacade.h"

// The publisher room core.
class Pub_ApplicationFacade : public room::RoomApplicationFacade {
public:
    // Set up during static initialisation, so another global's initialiser should not call
    // getInstance: it could meet this string before it has its text.
    static inline const QString NAME = QStringLiteral("Pub_ApplicationFacade");

    Pub_ApplicationFacade();
    static Pub_ApplicationFacade* getInstance();

protected:
    void initializeFacade() override;
};
