#pragma once

#include "pub/PubRole.h"
#include "shared/controller/ExitCommand.h"

using Pub_ExitCommand = shared::ExitCommand<PubRole>;
