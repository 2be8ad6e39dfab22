/*
 * Ties the present button to the shared click mediator; opening the dialog is left to the
 * navigator's table.
 */
#pragma once

#include "room/view/mediator/RoomClickMediator.h"

class Aud_PresentButton;

class Aud_PresentButtonMediator : public room::RoomClickMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_PresentButtonMediator");

    explicit Aud_PresentButtonMediator(Aud_PresentButton* button);
};
