#pragma once

#include "room/view/mediator/RoomBarMediator.h"

class Aud_TwoShotHeaderGroup;

// Shows the header once the viewer's mode is known.
class Aud_TwoShotHeaderGroupMediator : public room::RoomBarMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_TwoShotHeaderGroupMediator");

    explicit Aud_TwoShotHeaderGroupMediator(Aud_TwoShotHeaderGroup* bar);
};
