#pragma once

#include "room/view/mediator/RoomVideoViewMediator.h"

// The viewer's main video: the performer's stream; it never reports.
class Aud_MainVideoViewMediator : public room::RoomVideoViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_MainVideoViewMediator");

    explicit Aud_MainVideoViewMediator(room::RoomVideoView* view);
};
