#pragma once

#include "aud/controller/Aud_StartUpModelCommand.h"
#include "aud/controller/Aud_StartUpViewCommand.h"
#include "room/controller/StartUpCommand.h"

using Aud_StartUpCommand = room::StartUpCommand<Aud_StartUpModelCommand, Aud_StartUpViewCommand>;
