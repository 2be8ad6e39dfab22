/*
 * Ties the viewer's close button to the shared click mediator; the notification it sends is fixed
 * in the constructor.
 */
#pragma once

#include "room/view/mediator/RoomClickMediator.h"

class Aud_CloseChatButton;

class Aud_CloseChatButtonMediator : public room::RoomClickMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_CloseChatButtonMediator");

    explicit Aud_CloseChatButtonMediator(Aud_CloseChatButton* button);
};
