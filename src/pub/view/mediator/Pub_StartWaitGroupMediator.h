#pragma once

#include "room/view/mediator/RoomBarMediator.h"

class Pub_StartWaitGroup;

// Shows the start-wait bar in preparation and takes it out of the layout once waiting starts.
class Pub_StartWaitGroupMediator : public room::RoomBarMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_StartWaitGroupMediator");

    explicit Pub_StartWaitGroupMediator(Pub_StartWaitGroup* bar);
};
