#pragma once

#include "app/constant/AppConst.h"
#include "room/controller/ExitCommand.h"

// Quits the app at once.
using ExitCommand = room::ExitCommand<AppConst>;
