#pragma once

#include "room/view/mediator/RoomVideoViewMediator.h"

// The viewer's sub video: the own camera in the two-shot.
class Aud_SubVideoViewMediator : public room::RoomVideoViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_SubVideoViewMediator");

    explicit Aud_SubVideoViewMediator(room::RoomVideoView* view);
};
