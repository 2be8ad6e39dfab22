#pragma once

#include "pub/PubRole.h"
#include "room/controller/RoomCommand.h"

// Tells the partner name widget the two-shot partner's handle name.
class Pub_GetAudienceInfoCommand : public room::RoomCommand<PubRole> {
public:
    void execute(const mvc::Notification& notification) override;
};
