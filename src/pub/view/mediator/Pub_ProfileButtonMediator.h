/*
 * Adds a name and a typed constructor to the shared button mediator, which does the rest.
 */
#pragma once

#include "room/view/mediator/RoomButtonMediator.h"

class Pub_ProfileButton;

class Pub_ProfileButtonMediator : public room::RoomButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_ProfileButtonMediator");

    explicit Pub_ProfileButtonMediator(Pub_ProfileButton* button);
};
