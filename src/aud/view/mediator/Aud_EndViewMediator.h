/*
 * Gives the shared end-screen mediator the viewer's name and restricts it to the viewer's end
 * view.
 */
#pragma once

#include "room/view/mediator/RoomEndViewMediator.h"

class Aud_EndView;

class Aud_EndViewMediator : public room::RoomEndViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_EndViewMediator");

    explicit Aud_EndViewMediator(Aud_EndView* view);
};
