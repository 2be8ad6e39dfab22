/*
 * Adds only a name and a typed constructor to the shared click mediator; click handling is
 * inherited.
 */
#pragma once

#include "room/view/mediator/RoomClickMediator.h"

class Pub_OnlineCommentButton;

class Pub_OnlineCommentButtonMediator : public room::RoomClickMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_OnlineCommentButtonMediator");

    explicit Pub_OnlineCommentButtonMediator(Pub_OnlineCommentButton* button);
};
