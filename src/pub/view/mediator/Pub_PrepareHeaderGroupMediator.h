#pragma once

#include "room/view/mediator/RoomBarMediator.h"

class Pub_PrepareHeaderGroup;

// Shows the preparation header in preparation mode and takes it out once waiting starts.
class Pub_PrepareHeaderGroupMediator : public room::RoomBarMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_PrepareHeaderGroupMediator");

    explicit Pub_PrepareHeaderGroupMediator(Pub_PrepareHeaderGroup* bar);
};
