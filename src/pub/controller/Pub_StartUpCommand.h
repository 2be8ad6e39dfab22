#pragma once

#include "pub/controller/Pub_StartUpModelCommand.h"
#include "pub/controller/Pub_StartUpViewCommand.h"
#include "room/controller/StartUpCommand.h"

using Pub_StartUpCommand = room::StartUpCommand<Pub_StartUpModelCommand, Pub_StartUpViewCommand>;
