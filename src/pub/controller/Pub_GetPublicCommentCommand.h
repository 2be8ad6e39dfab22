#pragma once

#include "pub/PubRole.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "room/controller/GetPublicCommentCommand.h"

using Pub_GetPublicCommentCommand = room::GetPublicCommentCommand<PubRole>;
