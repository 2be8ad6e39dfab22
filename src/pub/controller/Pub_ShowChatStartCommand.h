#pragma once

#include "pub/PubRole.h"
#include "room/controller/RoomCommand.h"

// Names the new two-shot partner for the chat-start notice.
class Pub_ShowChatStartCommand : public room::RoomCommand<PubRole> {
public:
    void execute(const mvc::Notification& notification) override;
};
