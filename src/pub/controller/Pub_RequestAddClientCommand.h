#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/PlainRequestCommand.h"

using Pub_RequestAddClientCommand =
    room::PlainRequestCommand<PubRole, &room::RoomRtmpProxy::requestAddClient>;
