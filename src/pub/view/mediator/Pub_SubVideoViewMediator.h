#pragma once

#include "room/view/mediator/RoomVideoViewMediator.h"

// The performer's sub video: the own camera during a two-shot.
class Pub_SubVideoViewMediator : public room::RoomVideoViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_SubVideoViewMediator");

    explicit Pub_SubVideoViewMediator(room::RoomVideoView* view);
};
