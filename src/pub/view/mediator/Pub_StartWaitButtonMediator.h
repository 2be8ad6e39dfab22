#pragma once

#include "room/view/mediator/RoomButtonMediator.h"

class Pub_StartWaitButton;

class Pub_StartWaitButtonMediator : public room::RoomButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_StartWaitButtonMediator");

    explicit Pub_StartWaitButtonMediator(Pub_StartWaitButton* button);
};
