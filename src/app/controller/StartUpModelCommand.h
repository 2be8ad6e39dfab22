#pragma once

#include "mvc/Command.h"

// Registers the six proxies anew, in place of a previous boot's: no partner, no keys, an
// empty block list and no connect info; the store reopens with what it held.
class StartUpModelCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
