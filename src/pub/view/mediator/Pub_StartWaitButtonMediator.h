/*
 * A click mediator whose constructor accepts only the start-wait button; it adds no state and no
 * overrides.
 */
#pragma once

#include "room/view/mediator/RoomClickMediator.h"

class Pub_StartWaitButton;

class Pub_StartWaitButtonMediator : public room::RoomClickMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_StartWaitButtonMediator");

    explicit Pub_StartWaitButtonMediator(Pub_StartWaitButton* button);
};
