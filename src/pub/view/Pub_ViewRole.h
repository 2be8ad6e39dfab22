#pragma once

#include "room/view/RoomViewRole.h"

// The publisher's side of the room widgets.
struct Pub_ViewRole {
    static const room::RoomViewRole& get();
};
