#pragma once

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/mediator/Pub_MainVideoViewMediator.h"
#include "room/view/RoomVideoViewOf.h"

// The performer's room screen's main video.
class Pub_MainVideoView final
    : public room::RoomVideoViewOf<Pub_ApplicationFacade, Pub_MainVideoViewMediator> {
    Q_OBJECT
public:
    using RoomVideoViewOf::RoomVideoViewOf;
};
