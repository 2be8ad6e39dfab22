#pragma once

#include "room/view/mediator/RoomBarMediator.h"

class Aud_IconMenuGroup;

// Shows the icon bar once the room's mode is known.
class Aud_IconMenuGroupMediator : public room::RoomBarMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_IconMenuGroupMediator");

    explicit Aud_IconMenuGroupMediator(Aud_IconMenuGroup* bar);
};
