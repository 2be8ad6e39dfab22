#pragma once

#include "pub/PubRole.h"
#include "room/controller/RoomCommand.h"

// Keeps the member a move into a two-shot names as the partner every later look-up takes;
// runs before the sequencer hears the move, so the play key it asks for is that member's.
class Pub_TakeTwoShotPartnerCommand : public room::RoomCommand<PubRole> {
public:
    void execute(const mvc::Notification& notification) override;
};
