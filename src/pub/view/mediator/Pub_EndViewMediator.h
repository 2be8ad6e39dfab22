/*
 * Declares an end-view mediator that adds a name and a typed constructor to its room base.
 */
#pragma once

#include "room/view/mediator/RoomEndViewMediator.h"

class Pub_EndView;

class Pub_EndViewMediator : public room::RoomEndViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_EndViewMediator");

    explicit Pub_EndViewMediator(Pub_EndView* view);
};
