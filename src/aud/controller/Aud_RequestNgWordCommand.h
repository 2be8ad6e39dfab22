#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/PlainRequestCommand.h"

using Aud_RequestNgWordCommand =
    room::PlainRequestCommand<AudRole, &room::RoomRtmpProxy::requestNgWord>;
