#pragma once

#include "room/view/mediator/RoomButtonMediator.h"

class Pub_CloseChatButton;

class Pub_CloseChatButtonMediator : public room::RoomButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_CloseChatButtonMediator");

    explicit Pub_CloseChatButtonMediator(Pub_CloseChatButton* button);
};
