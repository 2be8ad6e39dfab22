#pragma once

#include "room/view/RoomViewRole.h"

// The audience's side of the room widgets.
struct Aud_ViewRole {
    static const room::RoomViewRole& get();
};
