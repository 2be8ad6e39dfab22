/*
 * Names the start-rendezvous mediator and narrows its constructor to that button; everything else
 * comes from the click mediator.
 */
#pragma once

#include "room/view/mediator/RoomClickMediator.h"

class Pub_StartRendezvousButton;

class Pub_StartRendezvousButtonMediator : public room::RoomClickMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_StartRendezvousButtonMediator");

    explicit Pub_StartRendezvousButtonMediator(Pub_StartRendezvousButton* button);
};
