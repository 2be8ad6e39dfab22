#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "room/controller/PlainRequestCommand.h"

using Aud_RequestAddClientCommand =
    room::PlainRequestCommand<AudRole, &room::RoomRtmpProxy::requestAddClient>;
