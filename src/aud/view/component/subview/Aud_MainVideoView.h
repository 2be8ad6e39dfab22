#pragma once

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/mediator/Aud_MainVideoViewMediator.h"
#include "room/view/RoomVideoViewOf.h"

// The viewer's room screen's main video.
class Aud_MainVideoView final
    : public room::RoomVideoViewOf<Aud_ApplicationFacade, Aud_MainVideoViewMediator> {
    Q_OBJECT
public:
    using RoomVideoViewOf::RoomVideoViewOf;
};
