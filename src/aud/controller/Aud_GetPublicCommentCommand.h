#pragma once

#include "aud/AudRole.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "room/controller/GetPublicCommentCommand.h"

using Aud_GetPublicCommentCommand = room::GetPublicCommentCommand<AudRole>;
