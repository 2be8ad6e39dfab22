#pragma once

#include "pub/PubRole.h"
#include "room/controller/RoomCommand.h"

// Tells the member list of each move into a two-shot, so that every later look-up takes the
// partner it names; runs before the sequencer hears the move, so the play key it asks for is
// that member's.
class Pub_TakeTwoShotPartnerCommand : public room::RoomCommand<PubRole> {
public:
    void execute(const mvc::Notification& notification) override;
};
