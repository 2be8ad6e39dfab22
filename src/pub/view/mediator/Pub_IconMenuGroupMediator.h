#pragma once

#include "room/view/mediator/RoomBarMediator.h"

class Pub_IconMenuGroup;

// Shows the icon bar once the room's mode is known.
class Pub_IconMenuGroupMediator : public room::RoomBarMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_IconMenuGroupMediator");

    explicit Pub_IconMenuGroupMediator(Pub_IconMenuGroup* bar);
};
