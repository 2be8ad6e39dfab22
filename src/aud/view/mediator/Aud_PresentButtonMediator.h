#pragma once

#include "room/view/mediator/RoomButtonMediator.h"

class Aud_PresentButton;

class Aud_PresentButtonMediator : public room::RoomButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_PresentButtonMediator");

    explicit Aud_PresentButtonMediator(Aud_PresentButton* button);
};
