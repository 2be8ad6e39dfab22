#pragma once

#include "app/constant/AppConst.h"
#include "shared/controller/ExitCommand.h"

// Quits the app at once.
using ExitCommand = shared::ExitCommand<AppConst>;
