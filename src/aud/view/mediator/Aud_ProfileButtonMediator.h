/*
 * Ties the profile button to the shared button mediator, which also handles its hiding and
 * showing.
 */
#pragma once

#include "room/view/mediator/RoomButtonMediator.h"

class Aud_ProfileButton;

class Aud_ProfileButtonMediator : public room::RoomButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_ProfileButtonMediator");

    explicit Aud_ProfileButtonMediator(Aud_ProfileButton* button);
};
