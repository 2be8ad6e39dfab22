#pragma once

#include "mvc/Command.h"

// Keeps the mosaic level last in force in the local store, the starting level of the next
// two-shot and of the next session.
class Pub_ChangeMosaicLevelCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
