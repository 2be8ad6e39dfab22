#pragma once

#include "room/view/mediator/RoomButtonMediator.h"

class Aud_CloseChatButton;

class Aud_CloseChatButtonMediator : public room::RoomButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_CloseChatButtonMediator");

    explicit Aud_CloseChatButtonMediator(Aud_CloseChatButton* button);
};
