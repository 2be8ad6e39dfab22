/*
 * Declares a click mediator that adds just its own name and a constructor typed to the close
 * button.
 */
#pragma once

#include "room/view/mediator/RoomClickMediator.h"

class Pub_CloseChatButton;

class Pub_CloseChatButtonMediator : public room::RoomClickMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_CloseChatButtonMediator");

    explicit Pub_CloseChatButtonMediator(Pub_CloseChatButton* button);
};
