#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "room/controller/PlainRequestCommand.h"

using Pub_RequestFunctionalActivityCommand =
    room::PlainRequestCommand<PubRole, &room::RoomRtmpProxy::requestFunctionalActivity>;
