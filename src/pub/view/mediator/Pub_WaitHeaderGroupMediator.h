#pragma once

#include "room/view/mediator/RoomBarMediator.h"

class Pub_WaitHeaderGroup;

// Hears no notification; it only goes with its bar.
class Pub_WaitHeaderGroupMediator : public room::RoomBarMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_WaitHeaderGroupMediator");

    explicit Pub_WaitHeaderGroupMediator(Pub_WaitHeaderGroup* bar);
};
