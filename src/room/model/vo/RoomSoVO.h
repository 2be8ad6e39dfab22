#pragma once

#include <memory>

#include "platform/rtmp/SharedObject.h"
#include "shared/model/QuietRelease.h"

namespace room {

// The broadcast channel of a room run: the remote shared object, none until opened.
class RoomSoVO {
public:
    std::unique_ptr<rtmp::SharedObject, shared::QuietRelease> so;
};

}  // namespace room
