#pragma once

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/mediator/Pub_SubVideoViewMediator.h"
#include "room/view/RoomVideoViewOf.h"

// The performer's room screen's sub video.
class Pub_SubVideoView final
    : public room::RoomVideoViewOf<Pub_ApplicationFacade, Pub_SubVideoViewMediator> {
    Q_OBJECT
public:
    using RoomVideoViewOf::RoomVideoViewOf;
};
