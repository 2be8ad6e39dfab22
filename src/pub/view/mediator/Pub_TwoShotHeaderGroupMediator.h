#pragma once

#include "room/view/mediator/RoomBarMediator.h"

class Pub_TwoShotHeaderGroup;

// Hears no notification; it only goes with its bar.
class Pub_TwoShotHeaderGroupMediator : public room::RoomBarMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_TwoShotHeaderGroupMediator");

    explicit Pub_TwoShotHeaderGroupMediator(Pub_TwoShotHeaderGroup* bar);
};
