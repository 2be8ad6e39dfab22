#pragma once

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/mediator/Aud_SubVideoViewMediator.h"
#include "room/view/RoomVideoViewOf.h"

// The viewer's room screen's sub video.
class Aud_SubVideoView final
    : public room::RoomVideoViewOf<Aud_ApplicationFacade, Aud_SubVideoViewMediator> {
    Q_OBJECT
public:
    using RoomVideoViewOf::RoomVideoViewOf;
};
