#pragma once

#include "mvc/Command.h"

// Names the new two-shot partner for the chat-start notice.
class Pub_ShowChatStartCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
