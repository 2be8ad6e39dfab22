#pragma once

#include "room/view/mediator/RoomVideoViewMediator.h"

// The performer's main video: the own camera until the two-shot, then the partner's stream.
class Pub_MainVideoViewMediator : public room::RoomVideoViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_MainVideoViewMediator");

    explicit Pub_MainVideoViewMediator(room::RoomVideoView* view);
};
